// Shapes as OCCT's BREP text, the form part files keep bodies in.
#pragma once

#include <string>

#include <TopoDS_Shape.hxx>

namespace nxhost {

// Without triangulations, so the text depends on the geometry only; in the form a shape read from
// text writes again, so a part file loaded and saved again is the same file.
std::string shapeToText(const TopoDS_Shape& shape);
// Checks the text first (see BrepCheck.hxx). Throws std::runtime_error when the text is not a shape.
TopoDS_Shape shapeFromText(const std::string& text);

}  // namespace nxhost
