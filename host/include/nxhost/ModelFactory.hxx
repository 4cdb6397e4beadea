// Making parts' geometry in code, for tests and sample parts: each call makes its object in the part
// as the host's own command would, with a feature where that command makes one. Throws
// NXOpen::NXException for sizes that make no object.
#pragma once

#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/Features/Feature.hxx"

namespace NXOpen {
class Arc;
class Body;
class Edge;
class Ellipse;
class Hyperbola;
class Line;
class Parabola;
class Part;
class Point;
class Spline;
namespace Features {
class Feature;
}
}  // namespace NXOpen

namespace nxhost {

// A BLOCK feature: a box from the corner along the absolute axes (expressions for the three lengths).
NXOpen::Body* createBlock(NXOpen::Part& part, const NXOpen::Point3d& corner, double length, double width, double height);
// A CYLINDER feature: from the centre of its base along the axis (expressions for diameter and height).
NXOpen::Body* createCylinder(NXOpen::Part& part, const NXOpen::Point3d& baseCenter, const NXOpen::Vector3d& axis,
                             double diameter, double height);
// An EXTRUDED feature: the closed polygon through the points (at least three, in one plane) swept
// along the vector, whose length is the sweep's.
NXOpen::Body* createPrism(NXOpen::Part& part, const std::vector<NXOpen::Point3d>& polygon, const NXOpen::Vector3d& sweep);
// A SHEET feature: a rectangular sheet body in the plane z = corner.Z.
NXOpen::Body* createSheet(NXOpen::Part& part, const NXOpen::Point3d& corner, double length, double width);
// A BLEND feature rounding the edge of a solid body; the body keeps its tag, and so do its faces and
// edges that the blend leaves.
NXOpen::Features::Feature* createEdgeBlend(NXOpen::Edge& edge, double radius);

// A boolean feature made as the host's unite, subtract or intersect command makes it: the target
// keeps its tag, the tool is consumed.
void combineBodies(NXOpen::Part& part, NXOpen::Body* target, NXOpen::Body* tool,
                   NXOpen::Features::Feature::BooleanType operation);

NXOpen::Line* createLine(NXOpen::Part& part, const NXOpen::Point3d& start, const NXOpen::Point3d& end);
// Angles in radians about the orientation's Z axis from its X axis; the centre in absolute coordinates.
NXOpen::Arc* createArc(NXOpen::Part& part, const NXOpen::Point3d& center, double radius, double startAngle,
                       double endAngle, const NXOpen::Matrix3x3& orientation = NXOpen::Matrix3x3());
NXOpen::Ellipse* createEllipse(NXOpen::Part& part, const NXOpen::Point3d& center, double major, double minor, double start,
                               double end, const NXOpen::Matrix3x3& orientation = NXOpen::Matrix3x3());
// The vertex, and the axis of symmetry along the orientation's X axis.
NXOpen::Parabola* createParabola(NXOpen::Part& part, const NXOpen::Point3d& vertex, double focalLength, double start,
                                 double end, const NXOpen::Matrix3x3& orientation = NXOpen::Matrix3x3());
NXOpen::Hyperbola* createHyperbola(NXOpen::Part& part, const NXOpen::Point3d& center, double major, double minor,
                                   double start, double end, const NXOpen::Matrix3x3& orientation = NXOpen::Matrix3x3());
// A clamped, uniform B-spline through the poles' hull.
NXOpen::Spline* createSpline(NXOpen::Part& part, const std::vector<NXOpen::Point3d>& poles, int degree);
NXOpen::Point* createPoint(NXOpen::Part& part, const NXOpen::Point3d& coordinates);

}  // namespace nxhost
