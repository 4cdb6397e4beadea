// Faces, edges and vertices: objects of a body, each backed by a sub-shape of the body's shape.
#pragma once

#include "NXOpen/Edge.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Vertex.hxx"
#include "geometry/model/ShapeSource.hxx"

namespace nxhost {
class BodyObject;

template <typename Public>
class TopologyObject final : public Public, public ShapeSource {
public:
    TopologyObject(BodyObject& body, const TopoDS_Shape& shape, int color) : Public(color), body_(&body), shape_(shape) {}

    TopoDS_Shape shape() const override { return shape_; }
    ModelSection& model() const override;
    BodyObject& body() const { return *body_; }

    // After an operation the object may stand for a changed shape, in another body; unless it was
    // given a colour of its own it shows the colour of that body.
    void relocate(BodyObject& body, const TopoDS_Shape& shape, int bodyColor) {
        body_ = &body;
        shape_ = shape;
        if (!ownColor_) inheritColor(bodyColor);
    }

    // A colour given to the face or edge itself; it outlives operations and is saved with the part.
    void SetColor(int color) override {
        Public::SetColor(color);
        ownColor_ = true;
    }
    // The colour of the body, which a later body colour replaces.
    void inheritColor(int color) {
        Public::SetColor(color);
        ownColor_ = false;
    }
    bool hasOwnColor() const { return ownColor_; }

private:
    BodyObject* body_;
    TopoDS_Shape shape_;
    bool ownColor_ = false;
};

using FaceObject = TopologyObject<NXOpen::Face>;
using EdgeObject = TopologyObject<NXOpen::Edge>;
using VertexObject = TopologyObject<NXOpen::Vertex>;

extern template class TopologyObject<NXOpen::Face>;
extern template class TopologyObject<NXOpen::Edge>;
extern template class TopologyObject<NXOpen::Vertex>;

}  // namespace nxhost
