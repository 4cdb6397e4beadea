// The classification of one PMI annotation: which kind it is and the texts of its table row.
#include <memory>

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Datum.hxx"
#include "NXOpen/Annotations/DatumTarget.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/Fcf.hxx"
#include "NXOpen/Annotations/PmiAttribute.hxx"
#include "NXOpen/Annotations/PmiCenterMark.hxx"
#include "NXOpen/Annotations/PmiCenterline3d.hxx"
#include "NXOpen/Annotations/PmiCustomSymbol.hxx"
#include "NXOpen/Annotations/PmiFeatureControlFrameBuilder.hxx"
#include "NXOpen/Annotations/PmiLabel.hxx"
#include "NXOpen/Annotations/PmiLineWeld.hxx"
#include "NXOpen/Annotations/PmiNote.hxx"
#include "NXOpen/Annotations/Region.hxx"
#include "common/FormattedText.hpp"
#include "common/OwnedBuilder.hpp"
#include "toolkit/pmi/MBD_PMIInformation.hpp"
#include "toolkit/pmi/PmiClassificationTables.hpp"

using namespace NXOpen;
using namespace NXOpen::Annotations;

namespace {

constexpr const char* kDraftingAid = "工程图辅助";
// Stands for the degree sign in a dimension's text.
constexpr const char* kDegreeControl = "<$s>";
constexpr const char* kDegreeSign = "°";

std::string toleranceCell(zentrik::pmi::ToleranceCell cell, double upper, double lower) {
    double value = 0.0;
    switch (cell) {
        case zentrik::pmi::ToleranceCell::Upper: value = upper; break;
        case zentrik::pmi::ToleranceCell::Lower: value = lower; break;
        case zentrik::pmi::ToleranceCell::NegatedUpper: value = -upper; break;
        case zentrik::pmi::ToleranceCell::Zero: break;
        case zentrik::pmi::ToleranceCell::Empty: return std::string();
    }
    return zentrik::formatText("%f", value);
}

void setKind(NXString& category, NXString& type, NXString& icon, const char* categoryText, const char* typeText,
             const char* iconText) {
    category = NXString(categoryText);
    type = NXString(typeText);
    icon = NXString(iconText);
}

}  // namespace

NXString MBD_PMIInformation::mergetToLine(std::vector<NXString> texts) {
    if (texts.empty()) return NXString();
    if (texts.size() == 1) return texts.front();
    std::string line;
    for (const NXString& text : texts) line += "|" + text.str();
    return NXString(line);
}

NXString MBD_PMIInformation::int2String(int value) { return NXString(std::to_string(value)); }

void MBD_PMIInformation::readFrameStyle(Annotation* frame, NXString& tTypeStr, NXString& iconNameStr, std::string& otherStr) {
    zentrik::OwnedBuilder<PmiFeatureControlFrameBuilder> builder(
        workPart->Annotations()->CreatePmiFeatureControlFrameBuilder(frame));
    const int characteristic = builder->Characteristic();
    const int style = builder->FrameStyle();
    if (const auto texts = zentrik::pmi::characteristicTexts(characteristic)) {
        tTypeStr = NXString(texts->name);
        iconNameStr = NXString(texts->icon);
    }
    otherStr = zentrik::pmi::frameStyleText(style);
}

void MBD_PMIInformation::getAnnotationInformation(Annotation* annotation, NXString& catNameStr, NXString& typeNameStr,
                                                  NXString& iconNameStr, NXString& basicStr, NXString& dulStr,
                                                  NXString& appBeforeText, NXString& appAfterText, NXString& appAboveText,
                                                  NXString& appBelowText, NXString& tTypeStr, std::string& upperTValueStr,
                                                  std::string& lowerTValueStr, std::string& otherStr) {
    catNameStr = typeNameStr = iconNameStr = basicStr = dulStr = NXString();
    appBeforeText = appAfterText = appAboveText = appBelowText = tTypeStr = NXString();
    upperTValueStr.clear();
    lowerTValueStr.clear();
    otherStr.clear();
    if (annotation == nullptr) return;

    auto readAppendedText = [&] {
        std::unique_ptr<AppendedText> appended(annotation->GetAppendedText());
        if (!appended) return;
        appBeforeText = mergetToLine(appended->GetBeforeText());
        appAfterText = mergetToLine(appended->GetAfterText());
        appAboveText = mergetToLine(appended->GetAboveText());
        appBelowText = mergetToLine(appended->GetBelowText());
    };

    // A label does not end the classification: a later class that matches writes over its texts.
    if (auto* label = dynamic_cast<PmiLabel*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "标签注释", "annotationeditor");
        basicStr = mergetToLine(label->GetText());
    }

    if (auto* note = dynamic_cast<PmiNote*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "注释", "pmi_annotation_editor");
        basicStr = mergetToLine(note->GetText());
    } else if (dynamic_cast<PmiCenterline3d*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "中心线 ", "pmi_3d_centerline");
    } else if (dynamic_cast<PmiCenterMark*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "中心标记 ", "pmi_centermark");
    } else if (dynamic_cast<Region*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, "区域", " ", "create_edit_free_form_region");
    } else if (auto* symbol = dynamic_cast<PmiCustomSymbol*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "定制符号", "def_symbol");
        basicStr = symbol->SymbolName();
    } else if (auto* weld = dynamic_cast<PmiLineWeld*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "焊接", "pmi_weld_symbol");
        if (LineWeldData* data = weld->GetWeldData()) otherStr = mergetToLine(data->GetTailSpecificationText()).str();
    } else if (auto* target = dynamic_cast<DatumTarget*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "基准目标", "target_to_circarea");
        basicStr = NXString(target->Letter().str() + int2String(target->Number()).str());
    } else if (dynamic_cast<PmiAttribute*>(annotation)) {
        if (const auto kind = zentrik::pmi::attributeKindTexts(annotation))
            setKind(catNameStr, typeNameStr, iconNameStr, kind->category, kind->type, kind->icon);
    } else if (auto* datum = dynamic_cast<Datum*>(annotation)) {
        setKind(catNameStr, typeNameStr, iconNameStr, kDraftingAid, "基准特征符号", "datum_feature_symbol");
        basicStr = datum->Letter();
        otherStr = mergetToLine(datum->GetText()).str();
    } else if (auto* frame = dynamic_cast<Fcf*>(annotation)) {
        catNameStr = NXString(kDraftingAid);
        typeNameStr = NXString("形位公差");
        basicStr = mergetToLine(frame->GetText());
        readFrameStyle(frame, tTypeStr, iconNameStr, otherStr);
        readAppendedText();
    } else if (auto* dimension = dynamic_cast<Dimension*>(annotation)) {
        const zentrik::pmi::KindTexts kind = zentrik::pmi::dimensionKindTexts(dimension);
        setKind(catNameStr, typeNameStr, iconNameStr, kind.category, kind.type, kind.icon);
        const double upper = dimension->UpperMetricToleranceValue();
        const double lower = dimension->LowerMetricToleranceValue();
        std::vector<NXString> mainText;
        std::vector<NXString> dualText;
        dimension->GetDimensionText(mainText, dualText);
        readAppendedText();
        // An angle's text stands for its degree sign with a control text; the first one becomes
        // the sign at the end of the text.
        std::string basic = mergetToLine(mainText).str();
        const std::size_t degree = basic.find(kDegreeControl);
        if (degree != std::string::npos) basic.erase(degree, std::char_traits<char>::length(kDegreeControl)).append(kDegreeSign);
        basicStr = NXString(basic);
        dulStr = mergetToLine(dualText);
        const int toleranceType = dimension->ToleranceType();
        if (const auto tolerance = zentrik::pmi::toleranceTexts(toleranceType)) {
            tTypeStr = NXString(tolerance->name);
            upperTValueStr = toleranceCell(tolerance->upper, upper, lower);
            lowerTValueStr = toleranceCell(tolerance->lower, upper, lower);
        }
        if (toleranceType == zentrik::pmi::kLimitAndFitToleranceType)
            otherStr = dimension->LimitFitDeviation().str() + std::to_string(dimension->LimitFitGrade());
    }
}
