#include "geometry/model/BodyObject.hxx"

#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>

#include "geometry/model/ModelSection.hxx"

namespace nxhost {

TopTools_IndexedMapOfShape subShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, type, map);
    return map;
}

namespace {
template <typename Object>
Owned<Object> newObjects(BodyObject& body, const TopoDS_Shape& shape, TopAbs_ShapeEnum type, int color) {
    Owned<Object> objects;
    if (shape.IsNull()) return objects;
    TopTools_IndexedMapOfShape map = subShapes(shape, type);
    objects.reserve(static_cast<std::size_t>(map.Extent()));
    for (int i = 1; i <= map.Extent(); ++i) objects.push_back(std::make_unique<Object>(body, map(i), color));
    return objects;
}
}  // namespace

BodyObject::BodyObject(ModelSection& model, const TopoDS_Shape& shape, int color)
    : NXOpen::Body(color), model_(model), shape_(shape) {
    topology_.faces = newObjects<FaceObject>(*this, shape, TopAbs_FACE, color);
    topology_.edges = newObjects<EdgeObject>(*this, shape, TopAbs_EDGE, color);
    topology_.vertices = newObjects<VertexObject>(*this, shape, TopAbs_VERTEX, color);
}

BodyObject::~BodyObject() = default;

bool BodyObject::isSolid() const { return TopExp_Explorer(shape_, TopAbs_SOLID).More(); }

const ShapeMeasures& BodyObject::measures() const {
    if (!measures_) measures_ = measuresOf(shape_);
    return *measures_;
}

void BodyObject::SetColor(int color) {
    DisplayableObject::SetColor(color);
    for (const auto& face : topology_.faces) face->inheritColor(color);
    for (const auto& edge : topology_.edges) edge->inheritColor(color);
}

Topology BodyObject::releaseTopology() { return std::move(topology_); }

void BodyObject::adopt(const TopoDS_Shape& shape, Topology topology) {
    shape_ = shape;
    topology_ = std::move(topology);
    measures_.reset();
}

}  // namespace nxhost

namespace NXOpen {

namespace {
const nxhost::BodyObject& self(const Body* body) { return static_cast<const nxhost::BodyObject&>(*body); }
}  // namespace

bool Body::IsSolidBody() const { return self(this).isSolid(); }
bool Body::IsSheetBody() const { return !self(this).isSolid(); }

std::vector<Face*> Body::GetFaces() const {
    std::vector<Face*> faces;
    for (const auto& face : self(this).faces()) faces.push_back(face.get());
    return faces;
}

std::vector<Edge*> Body::GetEdges() const {
    std::vector<Edge*> edges;
    for (const auto& edge : self(this).edges()) edges.push_back(edge.get());
    return edges;
}

std::vector<Features::Feature*> Body::GetFeatures() const { return self(this).model().featuresListing(Tag()); }

}  // namespace NXOpen
