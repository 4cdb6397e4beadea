#include "geometry/kernel/BrepText.hxx"

#include "geometry/kernel/BrepCheck.hxx"

#include <sstream>
#include <stdexcept>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "geometry/kernel/KernelCall.hxx"

namespace nxhost {

namespace {
std::string writeText(const TopoDS_Shape& shape) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    BRepTools::Write(shape, out, Standard_False, Standard_False, TopTools_FormatVersion_VERSION_1);
    return out.str();
}

// The host asks every face for its surface and every edge that is not degenerate for its curve; a
// shape whose face or edge has none is refused when read, not when a command first asks.
void checkGeometry(const TopoDS_Shape& shape) {
    for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) {
        try {
            BRepAdaptor_Surface(TopoDS::Face(face.Current())).GetType();
        } catch (const Standard_Failure& failure) {
            throw std::runtime_error("the body's BREP text holds a face without a surface (" + kernelMessage(failure) + ")");
        }
    }
    for (TopExp_Explorer edge(shape, TopAbs_EDGE); edge.More(); edge.Next()) {
        const TopoDS_Edge& current = TopoDS::Edge(edge.Current());
        if (BRep_Tool::Degenerated(current)) continue;
        try {
            BRepAdaptor_Curve(current).GetType();
        } catch (const Standard_Failure& failure) {
            throw std::runtime_error("the body's BREP text holds an edge without a curve (" + kernelMessage(failure) + ")");
        }
    }
}
}  // namespace

std::string shapeToText(const TopoDS_Shape& shape) {
    // A shape fresh from an operation carries check flags that a shape read from text does not; the
    // text of the shape as read back is the one a loaded part writes again, so that one is written.
    return writeText(shapeFromText(writeText(shape)));
}

TopoDS_Shape shapeFromText(const std::string& text) {
    if (text.empty()) throw std::runtime_error("the body's BREP text is empty");
    checkBrepText(text);
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    TopoDS_Shape shape;
    BRep_Builder builder;
    try {
        BRepTools::Read(shape, in, builder);
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error("the body's BREP text cannot be read (" + kernelMessage(failure) + ")");
    }
    if (shape.IsNull()) throw std::runtime_error("the body's BREP text holds no shape");
    checkGeometry(shape);
    return shape;
}

}  // namespace nxhost
