// Faces made into sheets of their own: an independent copy of a face, as its own surface or as a
// B-spline surface. Each throws std::runtime_error with the kernel's reason when it cannot.
#pragma once

#include <TopoDS_Face.hxx>

namespace nxhost {

TopoDS_Face copiedFace(const TopoDS_Face& face);
TopoDS_Face bsplineFace(const TopoDS_Face& face);
// Whether the face lies on a B-spline surface.
bool isBSplineFace(const TopoDS_Face& face);

}  // namespace nxhost
