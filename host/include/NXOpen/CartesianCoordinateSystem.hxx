#pragma once

#include "NXOpen/CoordinateSystem.hxx"

namespace NXOpen {

class CartesianCoordinateSystem : public CoordinateSystem {
public:
    // Host side: made by the part's model.
    CartesianCoordinateSystem(const Point3d& origin, tag_t matrix) : CoordinateSystem(origin, matrix) {}
};

}  // namespace NXOpen
