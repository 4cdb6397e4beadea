// Whether a body's shape is valid geometry, by the kernel's own analysis: a body that looks right
// in a listing can still hold a face with an open wire or a solid turned inside out, which the next
// boolean, or the user's own CAD system, fails on.
#pragma once

#include <string>
#include <vector>

#include <TopoDS_Shape.hxx>

namespace nxhost {

// One text for each thing found wrong, naming the sub-shape by its type and its place in the
// kernel's exploration order ("face 2"), as a body's objects are numbered: what BRepCheck_Analyzer
// reports, a solid whose volume is not positive, a shell of a solid that is not closed. Empty for
// a valid shape.
std::vector<std::string> shapeFindings(const TopoDS_Shape& shape);

}  // namespace nxhost
