#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>

#include "geometry/kernel/ExactBox.hxx"

namespace {

using Box = std::array<double, 6>;  // min x, y, z, max x, y, z

Box boxOf(const TopoDS_Shape& shape) {
    const nxhost::ExactBox box = nxhost::exactBox(shape);
    return {box.min.X(), box.min.Y(), box.min.Z(), box.max.X(), box.max.Y(), box.max.Z()};
}

// The extent of the curve between first and last, sampled densely: an exact box lies within a hair
// of the farthest samples. (The kernel may widen a box by a vertex's tolerance, 1e-7 here.)
Box sampledBox(const Handle(Geom_Curve)& curve, double first, double last) {
    Box box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    constexpr int kSamples = 200000;
    for (int i = 0; i <= kSamples; ++i) {
        const gp_Pnt p = curve->Value(first + (last - first) * i / kSamples);
        box[0] = std::min(box[0], p.X());
        box[1] = std::min(box[1], p.Y());
        box[3] = std::max(box[3], p.X());
        box[4] = std::max(box[4], p.Y());
        box[2] = std::min(box[2], p.Z());
        box[5] = std::max(box[5], p.Z());
    }
    return box;
}

void expectBox(const Box& actual, const Box& expected, const std::string& what) {
    static const char* const kNames[] = {"min x", "min y", "min z", "max x", "max y", "max z"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << what << ": " << kNames[i];
}

// A closed cubic spline in the XY plane, periodic, whose extremes lie inside its spans, not at knots.
Handle(Geom_BSplineCurve) closedCubic() {
    TColgp_Array1OfPnt poles(1, 6);
    const double xy[6][2] = {{0, 0}, {4, -1}, {7, 2}, {6, 6}, {2, 7}, {-1, 3}};
    for (int i = 0; i < 6; ++i) poles(i + 1) = gp_Pnt(xy[i][0], xy[i][1], 0);
    TColStd_Array1OfReal knots(1, 7);
    TColStd_Array1OfInteger multiplicities(1, 7);
    for (int i = 1; i <= 7; ++i) {
        knots(i) = i - 1;
        multiplicities(i) = 1;
    }
    return new Geom_BSplineCurve(poles, knots, multiplicities, 3, Standard_True);
}

// An open cubic spline through the given poles, clamped at both ends, with one inner knot.
Handle(Geom_BSplineCurve) openCubic(const std::vector<gp_Pnt>& points) {
    TColgp_Array1OfPnt poles(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) poles(static_cast<int>(i) + 1) = points[i];
    TColStd_Array1OfReal knots(1, 3);
    TColStd_Array1OfInteger multiplicities(1, 3);
    knots(1) = 0, knots(2) = 0.5, knots(3) = 1;
    multiplicities(1) = 4, multiplicities(2) = static_cast<int>(points.size()) - 4, multiplicities(3) = 4;
    return new Geom_BSplineCurve(poles, knots, multiplicities, 3);
}

TEST(ExactBox, SplineEdgesAreBoundedAtTheirExtremesWhereverTheyLie) {
    const Handle(Geom_BSplineCurve) open = openCubic({{0, 0, 0}, {1, 5, 2}, {3, -4, -1}, {5, 6, 3}, {7, 1, 0}});
    // Degree 7: beyond the closed form, bounded the kernel's way.
    TColgp_Array1OfPnt highPoles(1, 8);
    for (int i = 1; i <= 8; ++i) highPoles(i) = gp_Pnt(i, (i % 2 == 0 ? 3.0 : -2.0) * i, i % 3);
    const Handle(Geom_BezierCurve) high = new Geom_BezierCurve(highPoles);
    // A circle as a rational spline: its extremes are the radius either side.
    const Handle(Geom_BSplineCurve) rational =
        GeomConvert::CurveToBSplineCurve(new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp::DZ()), 4));
    struct Case {
        const char* what;
        Handle(Geom_Curve) curve;
        double first, last;
        Box expected;
    };
    const Case cases[] = {
        {"open cubic", Handle(Geom_Curve)(open), 0, 1, sampledBox(open, 0, 1)},
        // The piece of an edge that uses part of its curve: the curve's extremes outside it are not its own.
        {"part of an open cubic", Handle(Geom_Curve)(open), 0.1, 0.35, sampledBox(open, 0.1, 0.35)},
        {"closed cubic", Handle(Geom_Curve)(closedCubic()), 0, 6, sampledBox(closedCubic(), 0, 6)},
        {"Bezier of degree 7", Handle(Geom_Curve)(high), 0, 1, sampledBox(high, 0, 1)},
        {"rational circle", Handle(Geom_Curve)(rational), rational->FirstParameter(), rational->LastParameter(), {-3, -2, 3, 5, 6, 3}},
    };
    for (const Case& c : cases) {
        const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(c.curve, c.first, c.last);
        expectBox(boxOf(edge), c.expected, c.what);
    }
}

TEST(ExactBox, AnExtrudedSplineProfileIsBoundedByItsProfileAndHeight) {
    const Handle(Geom_BSplineCurve) profile = closedCubic();
    const TopoDS_Wire wire = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(profile));
    const TopoDS_Shape solid = BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(wire), gp_Vec(0, 0, 2.5));
    Box expected = sampledBox(profile, 0, 6);
    expected[2] = 0.0;
    expected[5] = 2.5;
    expectBox(boxOf(solid), expected, "extruded profile");
}

TEST(ExactBox, AFaceThatBulgesBeyondItsEdgesIsBoundedByItsSurface) {
    // A biquadratic dome over the unit square: its edges lie in z = 0, its top (a quarter of the
    // centre pole's height) in the middle of the face.
    TColgp_Array2OfPnt poles(1, 3, 1, 3);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) poles(i, j) = gp_Pnt((i - 1) * 0.5, (j - 1) * 0.5, i == 2 && j == 2 ? 8.0 : 0.0);
    TColStd_Array1OfReal knots(1, 2);
    TColStd_Array1OfInteger multiplicities(1, 2);
    knots(1) = 0, knots(2) = 1;
    multiplicities(1) = 3, multiplicities(2) = 3;
    const Handle(Geom_BSplineSurface) dome = new Geom_BSplineSurface(poles, knots, knots, multiplicities, multiplicities, 2, 2);
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(dome, 1e-7);
    expectBox(boxOf(face), {0, 0, 0, 1, 1, 2}, "dome");
}

}  // namespace
