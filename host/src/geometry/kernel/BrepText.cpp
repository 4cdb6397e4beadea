#include "geometry/kernel/BrepText.hxx"

#include <sstream>
#include <stdexcept>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>

namespace nxhost {

namespace {
std::string writeText(const TopoDS_Shape& shape) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    BRepTools::Write(shape, out, Standard_False, Standard_False, TopTools_FormatVersion_VERSION_1);
    return out.str();
}
}  // namespace

std::string shapeToText(const TopoDS_Shape& shape) {
    // A shape fresh from an operation carries check flags that a shape read from text does not; the
    // text of the shape as read back is the one a loaded part writes again, so that one is written.
    return writeText(shapeFromText(writeText(shape)));
}

TopoDS_Shape shapeFromText(const std::string& text) {
    if (text.empty()) throw std::runtime_error("the body's BREP text is empty");
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    TopoDS_Shape shape;
    BRep_Builder builder;
    try {
        BRepTools::Read(shape, in, builder);
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string("the body's BREP text cannot be read (") + failure.GetMessageString() + ")");
    }
    if (shape.IsNull()) throw std::runtime_error("the body's BREP text holds no shape");
    return shape;
}

}  // namespace nxhost
