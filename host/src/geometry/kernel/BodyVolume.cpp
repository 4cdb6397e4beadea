#include "nxhost/BodyVolume.hxx"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "geometry/model/BodyObject.hxx"

namespace nxhost {

double bodyVolume(const NXOpen::Body& body) {
    const auto& object = static_cast<const BodyObject&>(body);
    if (!object.isSolid()) return 0.0;
    GProp_GProps properties;
    BRepGProp::VolumeProperties(object.shape(), properties);
    return properties.Mass();
}

}  // namespace nxhost
