// The defining data of the curves a part holds, kept as given so a part file reads and writes back
// the same numbers, and the kernel curves made from them.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include <Geom_Curve.hxx>
#include <nlohmann/json.hpp>

#include "geometry/kernel/Frames.hxx"

namespace nxhost {

struct LineRecord {
    Values3 start;
    Values3 end;
};

// Conics lie in the XY plane of their orientation rows; parameters as the kernel's conics take them
// (angles in radians for arcs and ellipses).
struct ArcRecord {
    Values9 orientation;
    Values3 center;
    double radius;
    double startAngle;
    double endAngle;
};

struct EllipseRecord {
    Values9 orientation;  // X along the major axis
    Values3 center;
    double major;
    double minor;
    double start;
    double end;
};

struct ParabolaRecord {
    Values9 orientation;  // X along the axis of symmetry, towards the focus
    Values3 vertex;
    double focalLength;
    double start;
    double end;
};

struct HyperbolaRecord {
    Values9 orientation;  // X along the transverse axis
    Values3 center;
    double major;
    double minor;
    double start;
    double end;
};

struct SplineRecord {
    int degree;
    std::vector<Values3> poles;
    std::vector<double> weights;  // empty for a non-rational spline
    std::vector<double> knots;
    std::vector<int> multiplicities;
};

using CurveRecord = std::variant<LineRecord, ArcRecord, EllipseRecord, ParabolaRecord, HyperbolaRecord, SplineRecord>;

// "line", "arc", "ellipse", "parabola", "hyperbola", "spline".
const char* curveKindName(const CurveRecord& record);

// Throws std::invalid_argument with the reason when the record describes no curve (zero radius, end
// not after start, a full turn exceeded, an orientation that is no rotation ...).
void checkCurve(const CurveRecord& record);

// The bounded kernel curve; its parameter range is the record's.
Handle(Geom_Curve) makeCurve(const CurveRecord& record);

nlohmann::json saveCurve(const CurveRecord& record);
// Throws std::runtime_error for data that is no curve record.
CurveRecord loadCurve(const nlohmann::json& data);

}  // namespace nxhost
