// What every object with geometry offers the stand-in's own code: its kernel shape and the model of
// the part it belongs to. Bodies, faces, edges, vertices, curves and points are shape sources.
#pragma once

#include <TopoDS_Shape.hxx>

namespace NXOpen {
class TaggedObject;
}

namespace nxhost {
class ModelSection;

class ShapeSource {
public:
    virtual ~ShapeSource() = default;
    virtual TopoDS_Shape shape() const = 0;
    virtual ModelSection& model() const = 0;

protected:
    ShapeSource() = default;
    ShapeSource(const ShapeSource&) = default;
    ShapeSource& operator=(const ShapeSource&) = default;
};

// The shape source behind an object; null for objects without geometry.
const ShapeSource* shapeSourceOf(const NXOpen::TaggedObject* object);

}  // namespace nxhost
