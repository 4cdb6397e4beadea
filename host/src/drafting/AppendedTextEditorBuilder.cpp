#include "NXOpen/Annotations/AppendedTextEditorBuilder.hxx"

#include "NXOpen/NXException.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "core/Tags.hxx"
#include "drafting/DimensionRecord.hxx"
#include "nxhost/Faults.hxx"
#include "core/TextLists.hxx"

namespace NXOpen::Annotations {

AppendedTextEditorBuilder::AppendedTextEditorBuilder(Dimension& dimension) : dimension_(dimension.Tag()) {
    text_.SetBefore(nxhost::toNXStrings(dimension.Record().before));
    text_.SetAfter(nxhost::toNXStrings(dimension.Record().after));
}

NXObject* AppendedTextEditorBuilder::Commit() {
    nxhost::faultPoint("AppendedTextEditorBuilder::Commit");
    auto* dimension = nxhost::findTagAs<Dimension>(dimension_);
    if (dimension == nullptr)
        throw NXException(1313, "The dimension " + std::to_string(dimension_) + " of this appended-text editor is gone");
    dimension->Record().before = nxhost::toTexts(text_.GetBefore());
    dimension->Record().after = nxhost::toTexts(text_.GetAfter());
    dimension->Changed();
    return dimension;
}

}  // namespace NXOpen::Annotations
