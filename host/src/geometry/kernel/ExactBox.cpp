#include "geometry/kernel/ExactBox.hxx"

#include <stdexcept>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "geometry/kernel/Frames.hxx"
#include "geometry/kernel/PolynomialCurveBox.hxx"

namespace nxhost {

namespace {
// A face whose coordinates are linear along one of its parameters takes its extremes on its
// boundary, so its edges bound it exactly. Searching such a surface for its extremes (a text's
// letters are extruded splines) costs many times more than bounding its edges.
bool boundedByItsEdges(const TopoDS_Face& face) {
    const BRepAdaptor_Surface surface(face, Standard_False);
    const GeomAbs_SurfaceType type = surface.GetType();
    return type == GeomAbs_Plane || type == GeomAbs_SurfaceOfExtrusion;
}
}  // namespace

ExactBox exactBox(const TopoDS_Shape& shape) {
    Bnd_Box box;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face& face = TopoDS::Face(faces.Current());
        // A face without edges (a whole surface) has no boundary to bound it by.
        if (!boundedByItsEdges(face) || !TopExp_Explorer(face, TopAbs_EDGE).More())
            BRepBndLib::AddOptimal(face, box, Standard_False, Standard_False);
    }
    // Each edge once, though two faces share it; a face's edges lie on it, so adding them to the
    // box of a face searched whole changes nothing.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
        if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge)) continue;
        if (!addPolynomialCurveBox(edge, box)) BRepBndLib::AddOptimal(edge, box, Standard_False, Standard_False);
    }
    for (TopExp_Explorer vertices(shape, TopAbs_VERTEX); vertices.More(); vertices.Next())
        box.Add(BRep_Tool::Pnt(TopoDS::Vertex(vertices.Current())));
    if (box.IsVoid()) throw std::runtime_error("the object has no geometry to bound");
    box.SetGap(0.0);
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    box.Get(x0, y0, z0, x1, y1, z1);
    return {gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)};
}

ExactBox exactBoxIn(const TopoDS_Shape& shape, const gp_Ax3& frame) {
    return exactBox(shape.Moved(TopLoc_Location(intoFrame(frame))));
}

}  // namespace nxhost
