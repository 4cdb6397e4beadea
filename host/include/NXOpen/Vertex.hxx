#pragma once

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/MathTypes.hxx"

namespace NXOpen {
class Body;

// A vertex of a body. Its tag survives the operations that keep the vertex.
class Vertex : public DisplayableObject {
public:
    Point3d Coordinates() const;
    Body* GetBody() const;

protected:
    using DisplayableObject::DisplayableObject;
};

}  // namespace NXOpen
