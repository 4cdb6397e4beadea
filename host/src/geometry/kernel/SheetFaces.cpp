#include "geometry/kernel/SheetFaces.hxx"

#include <stdexcept>
#include <string>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

namespace nxhost {

namespace {
// The kernel's failures stay inside: callers get a standard error with its reason.
template <typename Make>
TopoDS_Face kernelFace(const char* what, Make&& make) {
    try {
        const TopoDS_Shape shape = make();
        if (shape.IsNull() || shape.ShapeType() != TopAbs_FACE) throw std::runtime_error(std::string(what) + " gave no face");
        return TopoDS::Face(shape);
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string(what) + " failed: " + failure.GetMessageString());
    }
}
}  // namespace

TopoDS_Face copiedFace(const TopoDS_Face& face) {
    return kernelFace("Copying the face", [&] {
        BRepBuilderAPI_Copy copy(face);
        return copy.Shape();
    });
}

TopoDS_Face bsplineFace(const TopoDS_Face& face) {
    return kernelFace("Converting the face to a B-surface", [&] {
        BRepBuilderAPI_NurbsConvert convert(face, Standard_True);
        if (!convert.IsDone()) throw std::runtime_error("Converting the face to a B-surface failed");
        return convert.Shape();
    });
}

bool isBSplineFace(const TopoDS_Face& face) { return BRepAdaptor_Surface(face).GetType() == GeomAbs_BSplineSurface; }

}  // namespace nxhost
