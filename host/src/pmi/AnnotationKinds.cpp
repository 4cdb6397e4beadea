#include "pmi/AnnotationKinds.hxx"

#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "NXOpen/Annotations/Datum.hxx"
#include "NXOpen/Annotations/DatumTarget.hxx"
#include "NXOpen/Annotations/Fcf.hxx"
#include "NXOpen/Annotations/PmiAttributeKinds.hxx"
#include "NXOpen/Annotations/PmiCenterMark.hxx"
#include "NXOpen/Annotations/PmiCenterline3d.hxx"
#include "NXOpen/Annotations/PmiCustomSymbol.hxx"
#include "NXOpen/Annotations/PmiDimensionKinds.hxx"
#include "NXOpen/Annotations/PmiLabel.hxx"
#include "NXOpen/Annotations/PmiLineWeld.hxx"
#include "NXOpen/Annotations/PmiNote.hxx"
#include "NXOpen/Annotations/Region.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drafting/DraftingCodes.hxx"

namespace nxhost {

namespace {
using namespace NXOpen::Annotations;
using Maker = std::function<std::unique_ptr<Annotation>(NXOpen::BasePart&, const AnnotationRecord&)>;

// The colour the host gives PMI annotations other than dimensions (palette index).
constexpr int kAnnotationColor = 1;

// The classes keep their constructors to the host; this is how the host reaches them.
template <typename Kind>
class Made final : public Kind {
public:
    explicit Made(const AnnotationRecord& record) : Kind(kAnnotationColor, record) {}
    Made(NXOpen::BasePart& owner, const DimensionRecord& values, const AnnotationRecord& record) : Kind(owner, values, record) {}
};

// A dimension's values where every dimension keeps them.
DimensionRecord dimensionValuesOf(const AnnotationRecord& record) {
    DimensionRecord values;
    values.preferences.integers[preference::kToleranceType] = toleranceTypePreference(record.toleranceType);
    values.preferences.reals[preference::kUpperTolerance] = record.upperTolerance;
    values.preferences.reals[preference::kLowerTolerance] = record.lowerTolerance;
    values.fitDeviation = record.fitDeviation;
    values.fitGrade = record.fitGrade;
    values.before = record.before;
    values.after = record.after;
    values.above = record.above;
    values.below = record.below;
    values.mainText = record.mainText;
    values.dualText = record.dualText;
    return values;
}

template <typename Kind>
std::pair<std::string, Maker> kind(const char* name) {
    return {name, [](NXOpen::BasePart& owner, const AnnotationRecord& record) -> std::unique_ptr<Annotation> {
                if constexpr (std::is_base_of_v<Dimension, Kind>) {
                    AnnotationRecord kindOnly;
                    kindOnly.kind = record.kind;
                    return std::make_unique<Made<Kind>>(owner, dimensionValuesOf(record), kindOnly);
                } else
                    return std::make_unique<Made<Kind>>(record);
            }};
}

// In the order `pmiKinds()` lists them.
const std::vector<std::pair<std::string, Maker>>& kinds() {
    static const std::vector<std::pair<std::string, Maker>> all = {
        kind<PmiLabel>("PmiLabel"),
        kind<PmiNote>("PmiNote"),
        kind<PmiCenterline3d>("PmiCenterline3d"),
        kind<PmiCenterMark>("PmiCenterMark"),
        kind<Region>("Region"),
        kind<PmiCustomSymbol>("PmiCustomSymbol"),
        kind<PmiLineWeld>("PmiLineWeld"),
        kind<DatumTarget>("DatumTarget"),
        kind<PmiAttribute>("PmiAttribute"),
        kind<BalloonNote>("BalloonNote"),
        kind<SurfaceFinish>("SurfaceFinish"),
        kind<CompanyProprietaryInformation>("CompanyProprietaryInformation"),
        kind<CoordinateNote>("CoordinateNote"),
        kind<EnterpriseIdentification>("EnterpriseIdentification"),
        kind<ExportControl>("ExportControl"),
        kind<GeneralNote>("GeneralNote"),
        kind<GovernmentSecurityInformation>("GovernmentSecurityInformation"),
        kind<LocatorDesignator>("LocatorDesignator"),
        kind<MaterialSpecification>("MaterialSpecification"),
        kind<PartIdentification>("PartIdentification"),
        kind<PmiInteger>("PmiInteger"),
        kind<PmiNumber>("PmiNumber"),
        kind<PmiString>("PmiString"),
        kind<PmiUrlNote>("PmiUrlNote"),
        kind<PmiUserDefined>("PmiUserDefined"),
        kind<ProcessSpecification>("ProcessSpecification"),
        kind<SpecificNote>("SpecificNote"),
        kind<Datum>("Datum"),
        kind<Fcf>("Fcf"),
        kind<Dimension>("Dimension"),
        kind<PmiAngularDimension>("PmiAngularDimension"),
        kind<PmiArcLengthDimension>("PmiArcLengthDimension"),
        kind<PmiChamferDimension>("PmiChamferDimension"),
        kind<PmiConcentricCircleDimension>("PmiConcentricCircleDimension"),
        kind<PmiCylindricalDimension>("PmiCylindricalDimension"),
        kind<PmiDiameterDimension>("PmiDiameterDimension"),
        kind<PmiFoldedRadiusDimension>("PmiFoldedRadiusDimension"),
        kind<PmiHoleDimension>("PmiHoleDimension"),
        kind<PmiHorizontalDimension>("PmiHorizontalDimension"),
        kind<PmiHorizontalOrdinateDimension>("PmiHorizontalOrdinateDimension"),
        kind<PmiMajorAngularDimension>("PmiMajorAngularDimension"),
        kind<PmiMinorAngularDimension>("PmiMinorAngularDimension"),
        kind<PmiOrdinateOriginDimension>("PmiOrdinateOriginDimension"),
        kind<PmiParallelDimension>("PmiParallelDimension"),
        kind<PmiPerpendicularDimension>("PmiPerpendicularDimension"),
        kind<PmiRadiusDimension>("PmiRadiusDimension"),
        kind<PmiVerticalDimension>("PmiVerticalDimension"),
        kind<PmiVerticalOrdinateDimension>("PmiVerticalOrdinateDimension"),
    };
    return all;
}
}  // namespace

const std::vector<std::string>& annotationKindNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& entry : kinds()) all.push_back(entry.first);
        return all;
    }();
    return names;
}

bool isAnnotationKind(const std::string& name) {
    for (const auto& entry : kinds())
        if (entry.first == name) return true;
    return false;
}

std::unique_ptr<Annotation> makeAnnotation(NXOpen::BasePart& owner, const AnnotationRecord& record) {
    for (const auto& entry : kinds())
        if (entry.first == record.kind) return entry.second(owner, record);
    throw std::invalid_argument("the host makes no annotation of the kind \"" + record.kind + "\"");
}

AnnotationRecord annotationRecordOf(const Annotation& annotation) {
    AnnotationRecord record = annotation.AnnotationData();
    const auto* dimension = dynamic_cast<const Dimension*>(&annotation);
    if (dimension == nullptr) return record;
    const DimensionRecord& values = dimension->Record();
    record.toleranceType = toleranceTypeFromPreference(values.preferences.integers[preference::kToleranceType]);
    record.upperTolerance = values.preferences.reals[preference::kUpperTolerance];
    record.lowerTolerance = values.preferences.reals[preference::kLowerTolerance];
    record.fitDeviation = values.fitDeviation;
    record.fitGrade = values.fitGrade;
    record.before = values.before;
    record.after = values.after;
    record.above = values.above;
    record.below = values.below;
    record.mainText = values.mainText;
    record.dualText = values.dualText;
    return record;
}

}  // namespace nxhost
