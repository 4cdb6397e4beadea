// The least distance between two shapes, as the host measures it.
#pragma once

#include <gp_Pnt.hxx>
#include <TopoDS_Shape.hxx>

namespace nxhost {

struct ShapeDistance {
    double distance = 0.0;
    gp_Pnt onFirst;
    gp_Pnt onSecond;
};

// Shapes that touch, overlap or lie one inside the other (a solid holding the other shape) are
// exactly 0.0 apart: the kernel's answer for them can be a rounding residue, and a caller may compare
// with 0.0. Throws std::runtime_error when the kernel cannot measure.
ShapeDistance minimumDistance(const TopoDS_Shape& first, const TopoDS_Shape& second);

// Where a point lies against the solids of a shape, to the kernel's tolerance (a shape without a
// solid holds no point). Throws std::runtime_error when the kernel cannot tell.
enum class PointPlace { Inside, Outside, OnBoundary };
PointPlace placeOfPoint(const TopoDS_Shape& shape, const gp_Pnt& point);

// The kernel's linear tolerance: below it two points are one.
double kernelConfusion();

}  // namespace nxhost
