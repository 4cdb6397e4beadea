// A body of a part: its kernel shape (one solid, or a shell or face for a sheet) and the objects of
// its faces, edges and vertices, kept in the order the kernel explores them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <TopTools_IndexedMapOfShape.hxx>

#include "NXOpen/Body.hxx"
#include "geometry/kernel/ShapeMeasures.hxx"
#include "geometry/model/ShapeSource.hxx"
#include "geometry/model/TopologyObject.hxx"

namespace nxhost {

template <typename T>
using Owned = std::vector<std::unique_ptr<T>>;

// A body's faces, edges and vertices, each in the kernel's exploration order of the shape.
struct Topology {
    Owned<FaceObject> faces;
    Owned<EdgeObject> edges;
    Owned<VertexObject> vertices;
};

class BodyObject final : public NXOpen::Body, public ShapeSource {
public:
    // A body with new objects for every face, edge and vertex of the shape (none for a null shape, which
    // an operation fills with adopt).
    BodyObject(ModelSection& model, const TopoDS_Shape& shape, int color);
    ~BodyObject() override;

    TopoDS_Shape shape() const override { return shape_; }
    ModelSection& model() const override { return model_; }
    bool isSolid() const;
    // The shape's volume and area, integrated once for each shape the body takes: a description
    // taken before and after an operation integrates only the bodies the operation reshaped.
    const ShapeMeasures& measures() const;

    const Owned<FaceObject>& faces() const { return topology_.faces; }
    const Owned<EdgeObject>& edges() const { return topology_.edges; }
    const Owned<VertexObject>& vertices() const { return topology_.vertices; }

    // A body passes its colour on to its faces and edges, also to those coloured on their own.
    void SetColor(int color) override;

    // Gives up the topology objects, to be carried over to the result of an operation.
    Topology releaseTopology();
    // Takes a new shape and the objects that stand for its sub-shapes (in exploration order).
    void adopt(const TopoDS_Shape& shape, Topology topology);

private:
    ModelSection& model_;
    TopoDS_Shape shape_;
    Topology topology_;
    mutable std::optional<ShapeMeasures> measures_;
};

// The sub-shapes of a shape of one type in the kernel's exploration order, which is the order of a
// body's objects of that type.
TopTools_IndexedMapOfShape subShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum type);

}  // namespace nxhost
