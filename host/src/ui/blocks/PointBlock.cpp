/*
 * Implements the SpecifyPoint block, which keeps its point as a three-number Triple under "Point",
 * with the origin as its default. A scripted value reaches the block through the registrar's
 * reader, which calls SetPoint, so the finiteness check there applies to scripted input as well.
 */
#include "NXOpen/BlockStyler/PointBlock.hxx"

#include <cmath>

#include "NXOpen/NXException.hxx"
#include "core/TextLists.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

Point3d SpecifyPoint::Point() const {
    const nxhost::Triple& point = State().get<nxhost::Triple>("Point");
    return Point3d(point[0], point[1], point[2]);
}

void SpecifyPoint::SetPoint(const Point3d& point) {
    // NaN or infinity in any coordinate throws before the state is touched, so the stored point
    // stays as it was.
    if (!std::isfinite(point.X) || !std::isfinite(point.Y) || !std::isfinite(point.Z))
        throw NXException(nxhost::kPropertyError, "Block " + State().id() + " cannot hold a point that is not finite");
    State().set("Point", nxhost::Triple{point.X, point.Y, point.Z});
}

std::vector<NXString> SpecifyPoint::GetStepStatusMembers() const {
    return nxhost::toNXStrings(State().get<std::vector<std::string>>("StepStatusMembers"));
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::SpecifyPoint;

const BlockTypeRegistrar registrar(
    {"SpecifyPoint", false,
     {{"Point", Triple{0.0, 0.0, 0.0}},
      {"StepStatusMembers", std::vector<std::string>{"Required", "Optional", "Satisfied"}}},
     makeBlock<SpecifyPoint>, [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
         // Accepts one word "1,2,3" or three separate words; anything else throws before the block
         // changes.
         const Triple point = parseUserTriple(values);
         static_cast<SpecifyPoint&>(block).SetPoint(NXOpen::Point3d(point[0], point[1], point[2]));
     }});
}  // namespace
}  // namespace nxhost
