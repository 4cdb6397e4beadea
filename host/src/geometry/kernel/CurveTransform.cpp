/*
 * Gives the record of a curve moved by a similarity, one case per curve kind through std::visit.
 * Points go through movedPoint, orientation rows through turnedRows, and lengths are multiplied by
 * the size of the transformation's scale factor. Parameters that are angles (arcs, ellipses,
 * hyperbolas) stay as they are, while the parabola's length parameters grow with the scale. A
 * transformation with a negative scale is refused before any record is built.
 */
#include "geometry/kernel/CurveTransform.hxx"

#include <cmath>
#include <stdexcept>

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

namespace nxhost {

namespace {
// The point takes the whole transformation: rotation, scale and translation.
Values3 movedPoint(const Values3& point, const gp_Trsf& transformation) {
    return toValues(gp_Pnt(point[0], point[1], point[2]).Transformed(transformation).XYZ());
}

// Each row is an axis; the turned axes stay unit vectors whatever the scale.
Values9 turnedRows(const Values9& rows, const gp_Trsf& transformation) {
    Values9 turned{};
    for (int row = 0; row < 3; ++row) {
        const gp_Dir axis = gp_Dir(rows[3 * row], rows[3 * row + 1], rows[3 * row + 2]).Transformed(transformation);
        turned[3 * row] = axis.X();
        turned[3 * row + 1] = axis.Y();
        turned[3 * row + 2] = axis.Z();
    }
    return turned;
}
}  // namespace

CurveRecord transformedCurve(const CurveRecord& record, const gp_Trsf& transformation) {
    if (transformation.IsNegative()) throw std::invalid_argument("a mirroring transformation cannot place conics");
    // Every length of the record is multiplied by this: a factor of 2 turns an arc of radius 5
    // into one of radius 10 about the moved centre.
    const double scale = std::abs(transformation.ScaleFactor());
    struct Visitor {
        const gp_Trsf& t;
        double scale;
        // Both end points take the scale and the move, so the line's length grows by the scale
        // without being multiplied here.
        CurveRecord operator()(const LineRecord& line) const { return LineRecord{movedPoint(line.start, t), movedPoint(line.end, t)}; }
        CurveRecord operator()(const ArcRecord& arc) const {
            // The angles stay as they are because they are measured in the arc's own orientation
            // frame, which turns with it.
            return ArcRecord{turnedRows(arc.orientation, t), movedPoint(arc.center, t), arc.radius * scale, arc.startAngle,
                             arc.endAngle};
        }
        CurveRecord operator()(const EllipseRecord& ellipse) const {
            return EllipseRecord{turnedRows(ellipse.orientation, t), movedPoint(ellipse.center, t), ellipse.major * scale,
                                 ellipse.minor * scale, ellipse.start, ellipse.end};
        }
        CurveRecord operator()(const ParabolaRecord& parabola) const {
            // A parabola's parameter is a length along its Y axis: it grows with the scale.
            return ParabolaRecord{turnedRows(parabola.orientation, t), movedPoint(parabola.vertex, t),
                                  parabola.focalLength * scale, parabola.start * scale, parabola.end * scale};
        }
        CurveRecord operator()(const HyperbolaRecord& hyperbola) const {
            return HyperbolaRecord{turnedRows(hyperbola.orientation, t), movedPoint(hyperbola.center, t),
                                   hyperbola.major * scale, hyperbola.minor * scale, hyperbola.start, hyperbola.end};
        }
        CurveRecord operator()(const SplineRecord& spline) const {
            // Degree, weights, knots and multiplicities are copied unchanged, so the spline keeps
            // its parameter range; moving only the poles is enough because a rational spline
            // follows an affine map of its poles when its weights stay the same.
            SplineRecord moved = spline;
            for (Values3& pole : moved.poles) pole = movedPoint(pole, t);
            return moved;
        }
    };
    // The visitor holds a reference to the transformation, which outlives it because it is used
    // only within this call.
    return std::visit(Visitor{transformation, scale}, record);
}

}  // namespace nxhost
