#pragma once

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/Plane.hxx"

namespace NXOpen {

// The planes of a part. They live with the part while it is open and are not saved: the stand-in's
// features keep what they made, not the planes they were made on.
class PlaneCollection {
public:
    // A plane through the origin with the normal (unitised). Throws NXException for a normal
    // without length.
    Plane* CreatePlane(const Point3d& origin, const Vector3d& normal, SmartObject::UpdateOption update);

    // Host side: each part has one.
    explicit PlaneCollection(tag_t part) : part_(part) {}
    PlaneCollection(const PlaneCollection&) = delete;
    PlaneCollection& operator=(const PlaneCollection&) = delete;

private:
    tag_t part_;
};

}  // namespace NXOpen
