// Lines along the WCS axes laid into a support plane: the stand-in makes them as plain lines of the
// part, since it offers no associativity.
#include "NXOpen/Features/AssociativeLineBuilder.hxx"

#include <cmath>
#include <string>

#include <gp_Vec.hxx>

#include "NXOpen/Plane.hxx"
#include "NXOpen/Point.hxx"
#include "core/Tags.hxx"
#include "geometry/features/SmartObjectsSection.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Features {

void AssociativeLineBuilder::SetStartPointOptions(StartOption option) {
    // Only a start at a point is accepted; Commit takes the point from startPoint_.
    if (option != StartOptionPoint) nxhost::refuseModel("Start option " + std::to_string(static_cast<int>(option)) + " is not offered");
}

void AssociativeLineBuilder::SetEndPointOptions(EndOption option) {
    // Only the two WCS axes are accepted; end_ picks which axis Commit lays the line along.
    if (option != EndOptionAlongXc && option != EndOptionAlongYc)
        nxhost::refuseModel("End option " + std::to_string(static_cast<int>(option)) + " is not offered");
    end_ = option;
}

void AssociativeLineBuilder::SetStartLimit(LimitOption option, double distance) {
    if (option != LimitOptionValue) nxhost::refuseModel("Limit option " + std::to_string(static_cast<int>(option)) + " is not offered");
    if (!std::isfinite(distance)) nxhost::refuseModel("A line limit must be a finite distance");
    startDistance_ = distance;
}

void AssociativeLineBuilder::SetEndLimit(LimitOption option, double distance) {
    if (option != LimitOptionValue) nxhost::refuseModel("Limit option " + std::to_string(static_cast<int>(option)) + " is not offered");
    if (!std::isfinite(distance)) nxhost::refuseModel("A line limit must be a finite distance");
    endDistance_ = distance;
}

void AssociativeLineBuilder::SetAssociative(bool associative) {
    // Passing false is the only accepted value; nothing is stored.
    if (associative) nxhost::refuseModel("Associative lines are not offered; lines are made as plain lines");
}

NXObject* AssociativeLineBuilder::Commit() {
    nxhost::faultPoint("AssociativeLineBuilder::Commit");
    nxhost::ModelSection& model = nxhost::modelOfPart(part_);
    // The point must still be registered under its own tag, so a pointer to an object that is gone
    // is refused.
    if (startPoint_ == nullptr || nxhost::findTag(startPoint_->Tag()) != startPoint_)
        nxhost::refuseModel("The line has no start point");
    if (supportPlane_ == nullptr || nxhost::findTag(supportPlane_->Tag()) != supportPlane_)
        nxhost::refuseModel("The line has no support plane");
    // Limits within the model's distance tolerance would give a line of no length.
    if (std::fabs(endDistance_ - startDistance_) <= model.distanceTolerance()) nxhost::refuseModel("The line's limits coincide");

    const Vector3d n = supportPlane_->Normal();
    const gp_Vec normal(n.X, n.Y, n.Z);
    const gp_Ax3 wcs = model.frameOf(model.wcs());
    const gp_Vec axis(end_ == EndOptionAlongXc ? wcs.XDirection() : wcs.YDirection());
    // The chosen WCS axis loses its component along the plane's normal: axis (1,0,0) with normal
    // (0.6,0,0.8) gives (1,0,0) - 0.6*(0.6,0,0.8) = (0.64,0,-0.48), which normalises to
    // (0.8,0,-0.6).
    gp_Vec direction = axis - normal * axis.Dot(normal);
    // An axis along the normal leaves nearly nothing after projection, so no direction can be
    // taken in the plane.
    if (direction.Magnitude() <= 1e-9) nxhost::refuseModel("The line's direction is normal to its support plane");
    direction.Normalize();

    const Point3d p = startPoint_->Coordinates();
    const Point3d o = supportPlane_->Origin();
    const gp_Vec offset(p.X - o.X, p.Y - o.Y, p.Z - o.Z);
    // The start point is dropped onto the plane along the normal: its offset from the plane's
    // origin loses its normal component.
    const gp_XYZ start = gp_XYZ(p.X, p.Y, p.Z) - (normal * offset.Dot(normal)).XYZ();
    const gp_XYZ from = start + direction.XYZ() * startDistance_;
    const gp_XYZ to = start + direction.XYZ() * endDistance_;
    // The line is made as a plain curve of the model; its tag is kept for GetCommittedObjects.
    NXOpen::Curve& line = model.addCurve(nxhost::LineRecord{nxhost::toValues(from), nxhost::toValues(to)});
    committed_ = line.Tag();
    return &line;
}

std::vector<NXObject*> AssociativeLineBuilder::GetCommittedObjects() const {
    // Empty before Commit, or once the line's tag no longer finds an object.
    if (auto* line = nxhost::findTagAs<NXObject>(committed_)) return {line};
    return {};
}

AssociativeLineBuilder* BaseFeatureCollection::CreateAssociativeLineBuilder(NXObject* line) {
    nxhost::faultPoint("BaseFeatureCollection::CreateAssociativeLineBuilder");
    // Only a new line can be built; passing an existing line is refused.
    if (line != nullptr) nxhost::refuseModel("Editing a line is not offered");
    return new AssociativeLineBuilder(part_);
}

}  // namespace NXOpen::Features
