#include "NXOpen/MassPropertiesBuilder.hxx"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "attributes/AttributesSection.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Faults.hxx"
#include "properties/BodyDensities.hxx"
#include "uf/uf.h"

namespace NXOpen {

namespace {
constexpr int kMassError = 1102;
// Cubic metres in a cubic millimetre: part volumes are in mm³, densities in kg/m³.
constexpr double kCubicMetresPerCubicMillimetre = 1e-9;

struct MassOfPart {
    double mass = 0.0;
    double volume = 0.0;
};

MassOfPart massOf(BasePart& part) {
    MassOfPart result;
    const nxhost::BodyDensities& densities = nxhost::densitiesOf(part);
    for (const auto& body : nxhost::modelOf(part).bodies()) {
        if (!body->isSolid()) continue;
        double volume = 0.0;
        try {
            GProp_GProps properties;
            BRepGProp::VolumeProperties(body->shape(), properties);
            volume = properties.Mass();
        } catch (const Standard_Failure& failure) {
            throw NXException(kMassError, std::string("The volume of a body cannot be computed: ") + failure.GetMessageString());
        }
        result.volume += volume;
        result.mass += volume * kCubicMetresPerCubicMillimetre * densities.densityOf(body->Tag());
    }
    return result;
}

void setReal(BasePart& part, const char* title, double value, const char* units) {
    nxhost::PartAttribute attribute;
    attribute.title = title;
    attribute.type = nxhost::PartAttribute::Type::Number;
    attribute.number = value;
    attribute.units = units;
    part.Contents().section<nxhost::AttributesSection>().set(attribute);
    part.MarkModified();
}
}  // namespace

MassPropertiesBuilder* PropertiesManager::CreateMassPropertiesBuilder(const std::vector<NXObject*>& objects) {
    nxhost::faultPoint("PropertiesManager::CreateMassPropertiesBuilder");
    if (objects.empty()) throw NXException(UF_err_bad_parameter_number_1, "Mass properties need at least one part");
    for (NXObject* object : objects)
        if (dynamic_cast<BasePart*>(object) == nullptr)
            throw NXException(UF_err_bad_parameter_number_1, "The stand-in computes the mass properties of parts only");
    return new MassPropertiesBuilder(objects);
}

MassPropertiesBuilder::MassPropertiesBuilder(std::vector<NXObject*> objects) : objects_(std::move(objects)) {}

void MassPropertiesBuilder::SetUpdateOnSave(UpdateOption option) {
    if (option != UpdateOptionNo && option != UpdateOptionSave)
        throw NXException(UF_err_bad_parameter_number_1, "Update option " + std::to_string(static_cast<int>(option)) +
                                                             " is not an option of this host");
    updateOnSave_ = option;
}

void MassPropertiesBuilder::SetAccuracy(double accuracy) {
    if (!(accuracy > 0.0 && accuracy <= 1.0)) throw NXException(UF_err_bad_parameter_number_1, "An accuracy lies in (0, 1]");
    accuracy_ = accuracy;
}

void MassPropertiesBuilder::UpdateNow() {
    nxhost::faultPoint("MassPropertiesBuilder::UpdateNow");
    mass_ = 0.0;
    volume_ = 0.0;
    for (NXObject* object : objects_) {
        const MassOfPart part = massOf(*static_cast<BasePart*>(object));
        mass_ += part.mass;
        volume_ += part.volume;
    }
    computed_ = true;
}

NXObject* MassPropertiesBuilder::Commit() {
    nxhost::faultPoint("MassPropertiesBuilder::Commit");
    for (NXObject* object : objects_) {
        auto& part = *static_cast<BasePart*>(object);
        const MassOfPart properties = massOf(part);
        setReal(part, "MassPropMass", properties.mass, "Kilogram");
        setReal(part, "MassPropVolume", properties.volume, "CubicMilliMeter");
    }
    if (!computed_) UpdateNow();
    return nullptr;
}

}  // namespace NXOpen
