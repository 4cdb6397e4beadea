// A shape's volume and surface area, integrated over its exact geometry by the kernel.
#pragma once

#include <TopoDS_Shape.hxx>

namespace nxhost {

struct ShapeMeasures {
    double volume = 0.0;  // 0 for a shape without a solid (a sheet)
    double area = 0.0;
};

// Throws Standard_Failure where the kernel cannot integrate the shape.
ShapeMeasures measuresOf(const TopoDS_Shape& shape);

}  // namespace nxhost
