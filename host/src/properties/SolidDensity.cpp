#include "NXOpen/GeometricAnalysis/SolidDensity.hxx"

#include <cmath>

#include "NXOpen/GeometricAnalysis/AnalysisManager.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "geometry/model/BodyObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Faults.hxx"
#include "properties/BodyDensities.hxx"
#include "uf/uf.h"

namespace NXOpen::GeometricAnalysis {

namespace {
constexpr int kDensityError = 1101;

// Kilograms per cubic metre in one unit of each units type.
double toKgPerM3(SolidDensity::UnitsType units) {
    switch (units) {
        case SolidDensity::UnitsTypeLbPerIn3: return 27679.904710191;
        case SolidDensity::UnitsTypeLbPerFt3: return 16.018463373960;
        case SolidDensity::UnitsTypeGPerCm3: return 1000.0;
        case SolidDensity::UnitsTypeKgPerM3: return 1.0;
        case SolidDensity::UnitsTypeKgPerMm3: return 1e9;
    }
    return 0.0;
}
}  // namespace

SolidDensity* AnalysisManager::CreateSolidDensityObject() {
    nxhost::faultPoint("AnalysisManager::CreateSolidDensityObject");
    return new SolidDensity(part_);
}

void SolidDensity::SetUnits(UnitsType units) {
    if (units < UnitsTypeLbPerIn3 || units > UnitsTypeKgPerMm3)
        throw NXException(UF_err_bad_parameter_number_1, "Density units " + std::to_string(static_cast<int>(units)) +
                                                             " are not units of this host");
    units_ = units;
}

NXObject* SolidDensity::Commit() {
    nxhost::faultPoint("SolidDensity::Commit");
    if (!std::isfinite(density_) || density_ <= 0.0)
        throw NXException(kDensityError, "A density must be a positive number");
    const double kgPerM3 = density_ * toKgPerM3(units_);
    std::vector<const nxhost::BodyObject*> bodies;
    for (Body* body : solids_.GetArray()) {
        const auto* object = dynamic_cast<const nxhost::BodyObject*>(body);
        if (object == nullptr || &object->model().part() != &part_)
            throw NXException(kDensityError, "A density object sets the densities of its own part's bodies only");
        bodies.push_back(object);
    }
    nxhost::BodyDensities& densities = nxhost::densitiesOf(part_);
    for (const nxhost::BodyObject* body : bodies) densities.setDensity(body->Tag(), kgPerM3);
    return nullptr;
}

}  // namespace NXOpen::GeometricAnalysis
