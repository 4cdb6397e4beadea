#include "NXOpen/Annotations/Dimension.hxx"

#include "NXOpen/BasePart.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drafting/DraftingCodes.hxx"
#include "pmi/AnnotationRecord.hxx"
#include "nxhost/Faults.hxx"
#include "core/TextLists.hxx"

namespace NXOpen::Annotations {

namespace {
constexpr int kDimensionError = 1310;

[[noreturn]] void refuse(const Dimension& dimension, const std::string& why) {
    throw NXException(kDimensionError, "Dimension " + std::to_string(dimension.Tag()) + ": " + why);
}

int toleranceEntry(const nxhost::DimensionRecord& record) {
    return record.preferences.integers[nxhost::preference::kToleranceType];
}
}  // namespace

Dimension::Dimension(BasePart& owner, const nxhost::DimensionRecord& record)
    : Dimension(owner, record, nxhost::AnnotationRecord()) {}

Dimension::Dimension(BasePart& owner, const nxhost::DimensionRecord& record, const nxhost::AnnotationRecord& annotation)
    : Annotation(nxhost::kNewDimensionColor, annotation),
      owner_(owner),
      record_(std::make_unique<nxhost::DimensionRecord>(record)) {}

Dimension::~Dimension() = default;

void Dimension::Changed() { owner_.MarkModified(); }

double Dimension::ComputedSize() const { return record_->size; }

Annotations::ToleranceType Dimension::GetToleranceType() const {
    return static_cast<Annotations::ToleranceType>(nxhost::toleranceTypeFromPreference(toleranceEntry(*record_)));
}

void Dimension::SetToleranceType(Annotations::ToleranceType type) {
    nxhost::faultPoint("Dimension::SetToleranceType");
    if (!nxhost::isToleranceType(type)) refuse(*this, std::to_string(static_cast<int>(type)) + " is not a tolerance type");
    record_->preferences.integers[nxhost::preference::kToleranceType] = nxhost::toleranceTypePreference(type);
    Changed();
}

double Dimension::UpperMetricToleranceValue() const { return record_->preferences.reals[nxhost::preference::kUpperTolerance]; }

double Dimension::LowerMetricToleranceValue() const { return record_->preferences.reals[nxhost::preference::kLowerTolerance]; }

NXString Dimension::GetLimitFitDeviation() const { return NXString(record_->fitDeviation); }

void Dimension::SetLimitFitDeviation(const NXString& deviation) {
    nxhost::faultPoint("Dimension::SetLimitFitDeviation");
    if (!nxhost::isDeviation(deviation.str())) refuse(*this, "\"" + deviation.str() + "\" is not a fit deviation");
    record_->fitDeviation = deviation.str();
    Changed();
}

int Dimension::GetLimitFitGrade() const { return record_->fitGrade; }

void Dimension::SetLimitFitGrade(int grade) {
    nxhost::faultPoint("Dimension::SetLimitFitGrade");
    if (!nxhost::isFitGrade(grade)) refuse(*this, std::to_string(grade) + " is not a fit grade");
    record_->fitGrade = grade;
    Changed();
}

FitDisplayStyle Dimension::GetLimitFitDisplayStyle() const { return static_cast<FitDisplayStyle>(record_->fitStyle); }

void Dimension::SetLimitFitDisplayStyle(FitDisplayStyle style) {
    nxhost::faultPoint("Dimension::SetLimitFitDisplayStyle");
    if (!nxhost::isFitDisplayStyle(style)) refuse(*this, std::to_string(static_cast<int>(style)) + " is not a fit display style");
    record_->fitStyle = style;
    Changed();
}

void Dimension::GetDimensionText(std::vector<NXString>& mainTextLines, std::vector<NXString>& dualTextLines) const {
    nxhost::faultPoint("Dimension::GetDimensionText");
    mainTextLines = nxhost::toNXStrings(record_->mainText);
    dualTextLines = nxhost::toNXStrings(record_->dualText);
}

AppendedText* Dimension::GetAppendedText() const {
    nxhost::faultPoint("Dimension::GetAppendedText");
    if (record_->before.empty() && record_->after.empty() && record_->above.empty() && record_->below.empty()) return nullptr;
    auto* text = new AppendedText();
    text->SetBeforeText(nxhost::toNXStrings(record_->before));
    text->SetAfterText(nxhost::toNXStrings(record_->after));
    text->SetAboveText(nxhost::toNXStrings(record_->above));
    text->SetBelowText(nxhost::toNXStrings(record_->below));
    return text;
}

void Dimension::SetAppendedText(const AppendedText* text) {
    nxhost::faultPoint("Dimension::SetAppendedText");
    if (text == nullptr) refuse(*this, "no appended text given");
    record_->before = nxhost::toTexts(text->GetBeforeText());
    record_->after = nxhost::toTexts(text->GetAfterText());
    record_->above = nxhost::toTexts(text->GetAboveText());
    record_->below = nxhost::toTexts(text->GetBelowText());
    Changed();
}

}  // namespace NXOpen::Annotations
