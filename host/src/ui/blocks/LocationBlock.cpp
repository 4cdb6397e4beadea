#include "NXOpen/BlockStyler/LocationBlock.hxx"

#include <cmath>
#include <stdexcept>

#include "NXOpen/NXException.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

Point3d SpecifyLocation::CursorLocation() const {
    const nxhost::Triple& location = State().get<nxhost::Triple>("CursorLocation");
    return {location[0], location[1], location[2]};
}

void SpecifyLocation::SetCursorLocation(const Point3d& location) {
    if (!std::isfinite(location.X) || !std::isfinite(location.Y) || !std::isfinite(location.Z))
        throw NXException(nxhost::kPropertyError, "A location must be finite");
    State().set("CursorLocation", nxhost::Triple{location.X, location.Y, location.Z});
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::SpecifyLocation;

const BlockTypeRegistrar registrar(
    {"SpecifyLocation", false, {{"CursorLocation", Triple{}}}, makeBlock<SpecifyLocation>,
     [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
         if (values.size() != 3) throw std::runtime_error("a location is three numbers: X Y Z");
         static_cast<SpecifyLocation&>(block).SetCursorLocation(
             {parseUserNumber(values[0]), parseUserNumber(values[1]), parseUserNumber(values[2])});
     }});
}  // namespace
}  // namespace nxhost
