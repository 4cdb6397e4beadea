// The annotation classes' reads: each returns what its display instance's record holds.
#include "NXOpen/Annotations/Annotation.hxx"

#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Datum.hxx"
#include "NXOpen/Annotations/DatumTarget.hxx"
#include "NXOpen/Annotations/DraftingAid.hxx"
#include "NXOpen/Annotations/PmiCustomSymbol.hxx"
#include "NXOpen/Annotations/PmiLineWeld.hxx"
#include "core/TextLists.hxx"
#include "nxhost/Faults.hxx"
#include "pmi/AnnotationRecord.hxx"

namespace NXOpen::Annotations {

Annotation::Annotation(int color, const nxhost::AnnotationRecord& record)
    : DisplayableObject(color), record_(std::make_unique<nxhost::AnnotationRecord>(record)) {}

Annotation::~Annotation() = default;

std::vector<View*> Annotation::GetViews() const {
    nxhost::faultPoint("Annotation::GetViews");
    return views_;
}

AppendedText* Annotation::GetAppendedText() const {
    nxhost::faultPoint("Annotation::GetAppendedText");
    if (!record_->hasAppendedText()) return nullptr;
    auto* text = new AppendedText();
    text->SetBeforeText(nxhost::toNXStrings(record_->before));
    text->SetAfterText(nxhost::toNXStrings(record_->after));
    text->SetAboveText(nxhost::toNXStrings(record_->above));
    text->SetBelowText(nxhost::toNXStrings(record_->below));
    return text;
}

std::vector<NXString> SimpleDraftingAid::GetText() const {
    nxhost::faultPoint("SimpleDraftingAid::GetText");
    return nxhost::toNXStrings(AnnotationData().text);
}

NXString PmiCustomSymbol::SymbolName() const { return NXString(AnnotationData().symbolName); }

std::vector<NXString> LineWeldData::GetTailSpecificationText() const { return nxhost::toNXStrings(record_.weldTailText); }

PmiLineWeld::PmiLineWeld(int color, const nxhost::AnnotationRecord& record)
    : Annotation(color, record), data_(std::make_unique<LineWeldData>(AnnotationData())) {}

PmiLineWeld::~PmiLineWeld() = default;

NXString DatumTarget::Letter() const { return NXString(AnnotationData().datumLetter); }
int DatumTarget::Number() const { return AnnotationData().targetNumber; }

NXString Datum::Letter() const { return NXString(AnnotationData().datumLetter); }

}  // namespace NXOpen::Annotations
