#pragma once

#include <vector>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/MathTypes.hxx"

namespace NXOpen {
class Body;
class Face;

// An edge of a body. Its tag survives the operations that keep the edge.
class Edge : public DisplayableObject {
public:
    // The curve under the edge, as the stand-in tells them apart.
    enum EdgeType {
        EdgeTypeUndefined = 0,
        EdgeTypeLinear = 1,
        EdgeTypeCircular = 2,
        EdgeTypeElliptical = 3,
        EdgeTypeParabolic = 4,
        EdgeTypeHyperbolic = 5,
        EdgeTypeSpline = 6,
    };

    EdgeType SolidEdgeType() const;
    Body* GetBody() const;
    std::vector<Face*> GetFaces() const;
    // The end points; a closed edge gives its one vertex twice.
    void GetVertices(Point3d* vertex1, Point3d* vertex2) const;
    double GetLength() const;

protected:
    using DisplayableObject::DisplayableObject;
};

}  // namespace NXOpen
