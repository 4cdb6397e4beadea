#include "geometry/model/TopologyObject.hxx"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>

#include "geometry/kernel/KernelCall.hxx"
#include "geometry/model/BodyObject.hxx"

namespace nxhost {

template <typename Public>
ModelSection& TopologyObject<Public>::model() const {
    return body_->model();
}

template class TopologyObject<NXOpen::Face>;
template class TopologyObject<NXOpen::Edge>;
template class TopologyObject<NXOpen::Vertex>;

namespace {
// The objects of a body whose shapes lie in the map, in the body's order.
template <typename Object, typename Public>
std::vector<Public*> objectsWithin(const Owned<Object>& objects, const TopTools_IndexedMapOfShape& map) {
    std::vector<Public*> found;
    for (const auto& object : objects)
        if (map.Contains(object->shape())) found.push_back(object.get());
    return found;
}
}  // namespace

}  // namespace nxhost

namespace NXOpen {

namespace {
const nxhost::FaceObject& self(const Face* face) { return static_cast<const nxhost::FaceObject&>(*face); }
const nxhost::EdgeObject& self(const Edge* edge) { return static_cast<const nxhost::EdgeObject&>(*edge); }
const nxhost::VertexObject& self(const Vertex* vertex) { return static_cast<const nxhost::VertexObject&>(*vertex); }
}  // namespace

Face::FaceType Face::SolidFaceType() const {
    const GeomAbs_SurfaceType type = nxhost::kernelCall("tell the face's type", [this] {
        return BRepAdaptor_Surface(TopoDS::Face(self(this).shape())).GetType();
    });
    switch (type) {
        case GeomAbs_Plane: return FaceTypePlanar;
        case GeomAbs_Cylinder: return FaceTypeCylindrical;
        case GeomAbs_Cone: return FaceTypeConical;
        case GeomAbs_Sphere: return FaceTypeSpherical;
        case GeomAbs_Torus: return FaceTypeToroidal;
        case GeomAbs_BezierSurface:
        case GeomAbs_BSplineSurface:
        case GeomAbs_SurfaceOfRevolution:
        case GeomAbs_SurfaceOfExtrusion:
        case GeomAbs_OffsetSurface: return FaceTypeParametric;
        default: return FaceTypeUndefined;
    }
}

Body* Face::GetBody() const { return &self(this).body(); }

std::vector<Edge*> Face::GetEdges() const {
    return nxhost::objectsWithin<nxhost::EdgeObject, Edge>(self(this).body().edges(),
                                                           nxhost::subShapes(self(this).shape(), TopAbs_EDGE));
}

Edge::EdgeType Edge::SolidEdgeType() const {
    const TopoDS_Edge edge = TopoDS::Edge(self(this).shape());
    if (BRep_Tool::Degenerated(edge)) return EdgeTypeUndefined;
    const GeomAbs_CurveType type = nxhost::kernelCall("tell the edge's type", [&edge] { return BRepAdaptor_Curve(edge).GetType(); });
    switch (type) {
        case GeomAbs_Line: return EdgeTypeLinear;
        case GeomAbs_Circle: return EdgeTypeCircular;
        case GeomAbs_Ellipse: return EdgeTypeElliptical;
        case GeomAbs_Parabola: return EdgeTypeParabolic;
        case GeomAbs_Hyperbola: return EdgeTypeHyperbolic;
        case GeomAbs_BezierCurve:
        case GeomAbs_BSplineCurve: return EdgeTypeSpline;
        default: return EdgeTypeUndefined;
    }
}

Body* Edge::GetBody() const { return &self(this).body(); }

std::vector<Face*> Edge::GetFaces() const {
    std::vector<Face*> faces;
    for (const auto& face : self(this).body().faces())
        if (nxhost::subShapes(face->shape(), TopAbs_EDGE).Contains(self(this).shape())) faces.push_back(face.get());
    return faces;
}

void Edge::GetVertices(Point3d* vertex1, Point3d* vertex2) const {
    nxhost::kernelCall("find the edge's vertices", [&] {
        TopoDS_Vertex first, last;
        TopExp::Vertices(TopoDS::Edge(self(this).shape()), first, last, Standard_True);
        auto assign = [](Point3d* out, const TopoDS_Vertex& vertex) {
            if (out == nullptr || vertex.IsNull()) return;
            const gp_Pnt point = BRep_Tool::Pnt(vertex);
            *out = Point3d(point.X(), point.Y(), point.Z());
        };
        assign(vertex1, first);
        assign(vertex2, last);
    });
}

double Edge::GetLength() const {
    const TopoDS_Edge edge = TopoDS::Edge(self(this).shape());
    if (BRep_Tool::Degenerated(edge)) return 0.0;
    return nxhost::kernelCall("measure the edge", [&edge] { return GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge)); });
}

Point3d Vertex::Coordinates() const {
    const gp_Pnt point = nxhost::kernelCall("find the vertex", [this] { return BRep_Tool::Pnt(TopoDS::Vertex(self(this).shape())); });
    return Point3d(point.X(), point.Y(), point.Z());
}

Body* Vertex::GetBody() const { return &self(this).body(); }

}  // namespace NXOpen
