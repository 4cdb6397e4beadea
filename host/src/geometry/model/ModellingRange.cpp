#include "geometry/model/ModellingRange.hxx"

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <variant>

#include <BRepBndLib.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>

#include "geometry/model/ModelErrors.hxx"

namespace nxhost {

namespace {
constexpr double kMillimetresPerInch = 25.4;

bool inside(double value, double range) { return std::isfinite(value) && std::fabs(value) <= range; }

// Every point within distance reach of the centre lies in the range.
bool insideAround(const Values3& centre, double reach, double range) {
    if (!inside(reach, range)) return false;
    for (double value : centre)
        if (!inside(value, range) || std::fabs(value) + std::fabs(reach) > range) return false;
    return true;
}

bool insideKernelCurve(const CurveRecord& record, double range) {
    Bnd_Box box;
    addToBox(record, box);
    if (box.IsVoid() || box.IsOpen()) return false;
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    box.Get(x0, y0, z0, x1, y1, z1);
    for (double value : {x0, y0, z0, x1, y1, z1})
        if (!inside(value, range)) return false;
    return true;
}

// A circle or ellipse about a centre in the range: at once when the sphere of its largest radius
// lies in the range; else its own box decides, so a flat arc near the range's face is kept.
bool insideConic(const CurveRecord& record, const Values3& centre, double reach, double range) {
    if (!insideAround(centre, 0.0, range) || !inside(reach, range)) return false;
    return insideAround(centre, reach, range) || insideKernelCurve(record, range);
}

bool insideCurve(const CurveRecord& record, double range) {
    return std::visit(
        [&](const auto& curve) {
            using Record = std::decay_t<decltype(curve)>;
            if constexpr (std::is_same_v<Record, LineRecord>) {
                return insideAround(curve.start, 0.0, range) && insideAround(curve.end, 0.0, range);
            } else if constexpr (std::is_same_v<Record, ArcRecord>) {
                return insideConic(record, curve.center, curve.radius, range);
            } else if constexpr (std::is_same_v<Record, EllipseRecord>) {
                return insideConic(record, curve.center, curve.major, range);
            } else if constexpr (std::is_same_v<Record, ParabolaRecord>) {
                return insideAround(curve.vertex, curve.focalLength, range) && insideKernelCurve(record, range);
            } else if constexpr (std::is_same_v<Record, HyperbolaRecord>) {
                return insideAround(curve.center, curve.major, range) && insideKernelCurve(record, range);
            } else {
                // A spline lies in the hull of its poles.
                for (const Values3& pole : curve.poles)
                    if (!insideAround(pole, 0.0, range)) return false;
                return true;
            }
        },
        record);
}

[[noreturn]] void refuseOutside(NXOpen::BasePart::Units units, const std::string& what) {
    refuseModel(what + " lies outside the modelling range of " + modellingRangeText(units));
}
}  // namespace

double modellingRange(NXOpen::BasePart::Units units) {
    return units == NXOpen::BasePart::UnitsInches ? kModellingRangeMillimetres / kMillimetresPerInch : kModellingRangeMillimetres;
}

std::string modellingRangeText(NXOpen::BasePart::Units units) {
    char text[64];
    if (units == NXOpen::BasePart::UnitsInches)
        std::snprintf(text, sizeof text, "±%.1f in", modellingRange(units));
    else
        std::snprintf(text, sizeof text, "±%.0f mm", modellingRange(units));
    return text;
}

bool insideModellingRange(const gp_Pnt& point, NXOpen::BasePart::Units units) {
    return insideAround({point.X(), point.Y(), point.Z()}, 0.0, modellingRange(units));
}

bool insideModellingRange(const Bnd_Box& box, NXOpen::BasePart::Units units) {
    if (box.IsVoid()) return true;
    if (box.IsOpen()) return false;
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    box.Get(x0, y0, z0, x1, y1, z1);
    return insideModellingRange(gp_Pnt(x0, y0, z0), units) && insideModellingRange(gp_Pnt(x1, y1, z1), units);
}

bool insideModellingRange(const Bnd_Box& box, const gp_Trsf& placement, NXOpen::BasePart::Units units) {
    if (box.IsVoid()) return true;
    if (box.IsOpen()) return false;
    double x[2], y[2], z[2];
    box.Get(x[0], y[0], z[0], x[1], y[1], z[1]);
    for (double cx : x)
        for (double cy : y)
            for (double cz : z) {
                gp_XYZ corner(cx, cy, cz);
                placement.Transforms(corner);
                if (!insideModellingRange(gp_Pnt(corner), units)) return false;
            }
    return true;
}

void addToBox(const CurveRecord& record, Bnd_Box& box) {
    try {
        BndLib_Add3dCurve::Add(GeomAdaptor_Curve(makeCurve(record)), 0.0, box);
    } catch (const Standard_Failure&) {
        box.SetWhole();
    }
}

void requireInsideModellingRange(const gp_Pnt& point, NXOpen::BasePart::Units units, const std::string& what) {
    if (!insideModellingRange(point, units)) refuseOutside(units, what);
}

void requireInsideModellingRange(const TopoDS_Shape& shape, NXOpen::BasePart::Units units, const std::string& what) {
    Bnd_Box box;
    try {
        BRepBndLib::Add(shape, box, Standard_False);
    } catch (const Standard_Failure&) {
        refuseOutside(units, what);
    }
    // The box is widened by the shape's tolerances.
    if (!insideModellingRange(box, units)) refuseOutside(units, what);
}

void requireInsideModellingRange(const CurveRecord& record, NXOpen::BasePart::Units units, const std::string& what) {
    if (!insideCurve(record, modellingRange(units))) refuseOutside(units, what);
}

}  // namespace nxhost
