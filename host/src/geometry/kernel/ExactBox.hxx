// Bounding boxes computed from the exact geometry: never from a triangulation and never widened by
// tolerances, so a block's box is its corners.
#pragma once

#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <TopoDS_Shape.hxx>

namespace nxhost {

struct ExactBox {
    gp_Pnt min;
    gp_Pnt max;
};

// Throws std::runtime_error for a shape without geometry.
ExactBox exactBox(const TopoDS_Shape& shape);
// The box in the frame's coordinates (min and max are coordinates along the frame's axes).
ExactBox exactBoxIn(const TopoDS_Shape& shape, const gp_Ax3& frame);

}  // namespace nxhost
