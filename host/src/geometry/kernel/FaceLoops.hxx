// The edges that bound a face, loop by loop, as a kernel walks them.
#pragma once

#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

namespace nxhost {

// The outer loop first, then the inner loops in the face's order; each loop's edges in the order
// they follow one another around the loop. An edge met twice in a loop (a seam) is listed once.
std::vector<TopoDS_Edge> loopEdges(const TopoDS_Face& face);

}  // namespace nxhost
