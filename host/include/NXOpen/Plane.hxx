#pragma once

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/SmartObject.hxx"

namespace NXOpen {

// An infinite plane through an origin with a unit normal.
class Plane : public SmartObject {
public:
    Point3d Origin() const { return origin_; }
    Vector3d Normal() const { return normal_; }

    // Host side: made by the part's plane collection.
    Plane(const Point3d& origin, const Vector3d& normal) : origin_(origin), normal_(normal) {}

private:
    Point3d origin_;
    Vector3d normal_;
};

}  // namespace NXOpen
