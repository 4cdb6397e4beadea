/*
 * Checks how arcs pass through the UF_CURVE arc record of centre, radius, start and end angle and
 * an orientation matrix tag: reading it from arc curves and circular solid edges, and creating new
 * arcs from it. The ArcData fixture reads records and lists the part's curves, while the free
 * helpers turn a record and an angle back into a point, using the matrix's first six values as the
 * arc's X and Y directions. This lets tests compare record positions with vertices, lengths and
 * measured distances. Further tests cover records that describe no arc, objects that are no arc,
 * and a preview arc whose colour is set before it is deleted, including the host error a second
 * deletion raises.
 */
#include <cmath>
#include <string>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/Measurement.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_csys.h"
#include "uf/uf_curve.h"
#include "uf/uf_modl.h"
#include "uf/uf_obj.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;
using nxhost::testing::UfSession;

// One full turn in radians; full-circle records run from 0 to this value, and the complement of an
// arc ends beyond it.
constexpr double kTurn = 2.0 * M_PI;

class ArcData : public ModelTest {
protected:
    // A failing call marks the test failed and returns the zero-initialised record.
    UF_CURVE_arc_t dataOf(tag_t object) {
        UF_CURVE_arc_t data{};
        EXPECT_EQ(UF_CURVE_ask_arc_data(object, &data), 0);
        return data;
    }
    // Tests rely on newly made curves coming last in this list.
    std::vector<NXOpen::Curve*> curves() { return part().Curves()->ToArray(); }
};

// pointAt reads values 0 to 2 as the arc's X direction and 3 to 5 as its Y direction; the edge
// test reads value 8 as the z part of the plane normal.
std::array<double, 9> matrixValues(tag_t matrix) {
    std::array<double, 9> values{};
    EXPECT_EQ(UF_CSYS_ask_matrix_values(matrix, values.data()), 0);
    return values;
}

// The point of an arc record at an angle.
Point3d pointAt(const UF_CURVE_arc_t& arc, double angle) {
    const std::array<double, 9> m = matrixValues(arc.matrix_tag);
    // Example with the identity matrix, centre (1, 2, 3), radius 5 and angle π/2: c is about 0 and
    // s is 5, giving the point (1, 7, 3).
    const double c = arc.radius * std::cos(angle), s = arc.radius * std::sin(angle);
    return Point3d(arc.arc_center[0] + c * m[0] + s * m[3], arc.arc_center[1] + c * m[1] + s * m[4],
                   arc.arc_center[2] + c * m[2] + s * m[5]);
}

// The three-argument std::hypot gives the straight distance between the points.
double apart(const Point3d& a, const Point3d& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

TEST_F(ArcData, OfAnArcCurveIsTheArcAsCreated) {
    UfSession uf;
    NXOpen::Arc* arc = nxhost::testing::arc(Point3d(1, 2, 3), 5, radians(30), radians(120));
    const UF_CURVE_arc_t data = dataOf(arc->Tag());
    // Exact equality: the record gives back the creation values, with no recomputed angles.
    EXPECT_EQ(data.start_angle, radians(30));
    EXPECT_EQ(data.end_angle, radians(120));
    EXPECT_EQ(data.radius, 5.0);
    EXPECT_EQ(data.arc_center[0], 1.0);
    EXPECT_EQ(data.arc_center[2], 3.0);
    EXPECT_EQ(matrixValues(data.matrix_tag), (std::array<double, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST_F(ArcData, NewArcsKeepTheMatrixCentreAndRadiusAndTakeNewAngles) {
    UfSession uf;
    NXOpen::Arc* selected = nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    UF_CURVE_arc_t full = dataOf(selected->Tag());
    // Both new records copy the selected arc's matrix, centre and radius, and only their angles
    // change.
    UF_CURVE_arc_t complement = full;
    full.start_angle = 0.0;
    full.end_angle = kTurn;
    complement.start_angle = radians(120);
    // The complement runs from 120° past a full turn to 390°, that is from 2.0943951 to 6.8067841
    // radians, covering the 270° the selected arc leaves out.
    complement.end_angle = radians(30) + kTurn;
    tag_t fullTag = NULL_TAG, complementTag = NULL_TAG;
    ASSERT_EQ(UF_CURVE_create_arc(&full, &fullTag), 0);
    ASSERT_EQ(UF_CURVE_create_arc(&complement, &complementTag), 0) << "an end angle beyond 2π is accepted";

    const UF_CURVE_arc_t madeFull = dataOf(fullTag);
    EXPECT_EQ(madeFull.start_angle, 0.0);
    EXPECT_EQ(madeFull.end_angle, kTurn);
    // The new arc keeps the very matrix tag given in its record.
    EXPECT_EQ(madeFull.matrix_tag, full.matrix_tag);
    const UF_CURVE_arc_t madeComplement = dataOf(complementTag);
    EXPECT_NEAR(madeComplement.start_angle, 2.0943951, 1e-7);
    EXPECT_NEAR(madeComplement.end_angle, 6.8067841, 1e-7);
    EXPECT_EQ(madeComplement.radius, 10.0);
    // The selected arc plus the two arcs made here.
    EXPECT_EQ(curves().size(), 3u);
    // The complement closes the selected arc to a circle: its ends are the selected arc's ends.
    EXPECT_LT(apart(pointAt(madeComplement, madeComplement.start_angle), pointAt(full, radians(120))), 1e-9);
    EXPECT_LT(apart(pointAt(madeComplement, madeComplement.end_angle), pointAt(full, radians(30))), 1e-9);
    // The third curve is the complement, 10 × 270° in radians, about 47.12 long.
    EXPECT_NEAR(dynamic_cast<NXOpen::Arc*>(curves()[2])->GetLength(), 10.0 * radians(270), 1e-9);
}

TEST_F(ArcData, ArcsThatDescribeNoArcAreRefusedAndNothingIsMade) {
    UfSession uf;
    // A full circle, whose record provides the matrix, centre and radius the refused cases start
    // from.
    NXOpen::Arc* selected = nxhost::testing::arc(Point3d(0, 0, 0), 10, 0, kTurn);
    const UF_CURVE_arc_t valid = dataOf(selected->Tag());
    struct Case {
        std::string name;
        double start, end, radius;
        tag_t matrix;
        int status;
    };
    // A span of zero, a negative span and one 0.1 beyond a full turn are each refused as parameter
    // one, as is a zero radius, while a curve tag in the matrix slot is refused as a bad tag.
    const Case cases[] = {
        {"empty complement of a full circle", kTurn, kTurn, 10, valid.matrix_tag, UF_err_bad_parameter_number_1},
        {"end before start", 2.0, 1.0, 10, valid.matrix_tag, UF_err_bad_parameter_number_1},
        {"more than a full turn", 0.0, kTurn + 0.1, 10, valid.matrix_tag, UF_err_bad_parameter_number_1},
        {"zero radius", 0.0, 1.0, 0.0, valid.matrix_tag, UF_err_bad_parameter_number_1},
        {"not a matrix", 0.0, 1.0, 10, selected->Tag(), UF_err_bad_tag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UF_CURVE_arc_t arc = valid;
        arc.start_angle = c.start;
        arc.end_angle = c.end;
        arc.radius = c.radius;
        arc.matrix_tag = c.matrix;
        // Preset to a non-null value so the check shows that a refusal writes NULL_TAG.
        tag_t made = 12345;
        EXPECT_EQ(UF_CURVE_create_arc(&arc, &made), c.status);
        EXPECT_EQ(made, NULL_TAG);
    }
    // Only the selected circle is left.
    EXPECT_EQ(curves().size(), 1u);
}

TEST_F(ArcData, OfCircularEdgesDescribesTheEdgeWhicheverWayItRuns) {
    UfSession uf;
    // Edges whose circles run either way about Z: a cylinder up, a cylinder down, and the quarter
    // circles a blend leaves on a block's corner.
    nxhost::testing::cylinder(Point3d(0, 0, 0), NXOpen::Vector3d(0, 0, 1), 20, 10);
    // Based at z 10 and pointing down along -Z, so its circles run about -Z.
    nxhost::testing::cylinder(Point3d(50, 0, 10), NXOpen::Vector3d(0, 0, -1), 20, 10);
    NXOpen::Body* cube = nxhost::testing::block(Point3d(100, 0, 0), 10, 10, 10);
    NXOpen::Edge* corner = nullptr;
    for (NXOpen::Edge* edge : cube->GetEdges()) {
        Point3d a, b;
        edge->GetVertices(&a, &b);
        // The edge whose two ends both lie at X 110 and Y 10 runs parallel to Z at that corner.
        if (a.X == 110 && b.X == 110 && a.Y == 10 && b.Y == 10) corner = edge;
    }
    ASSERT_NE(corner, nullptr);
    nxhost::createEdgeBlend(*corner, 3.0);

    int circles = 0, quarters = 0, clockwiseSeenFromAbove = 0;
    for (NXOpen::Body* body : part().Bodies()->ToArray()) {
        for (NXOpen::Edge* edge : body->GetEdges()) {
            if (edge->SolidEdgeType() != NXOpen::Edge::EdgeTypeCircular) continue;
            SCOPED_TRACE("edge " + std::to_string(edge->Tag()));
            const UF_CURVE_arc_t arc = dataOf(edge->Tag());
            // Each record is normalised: the start lies in [0, 2π), the end lies above it, and
            // radius times the angle span equals the edge length.
            EXPECT_GE(arc.start_angle, 0.0);
            EXPECT_LT(arc.start_angle, kTurn);
            EXPECT_GT(arc.end_angle, arc.start_angle);
            EXPECT_NEAR(arc.radius * (arc.end_angle - arc.start_angle), edge->GetLength(), 1e-7);
            Point3d v1, v2;
            edge->GetVertices(&v1, &v2);
            const Point3d start = pointAt(arc, arc.start_angle), end = pointAt(arc, arc.end_angle);
            // Either vertex may match, because the test does not tie the record's start to the
            // edge's first vertex.
            EXPECT_LT(std::min(apart(start, v1), apart(start, v2)), 1e-7);
            EXPECT_LT(std::min(apart(end, v1), apart(end, v2)), 1e-7);
            // The middle angle lies on the edge, not on the rest of the circle.
            NXOpen::Point* middle = nxhost::createPoint(part(), pointAt(arc, (arc.start_angle + arc.end_angle) / 2.0));
            double accuracy = 0.01;
            EXPECT_LT(NXOpen::Session::GetSession()->Measurement()->GetMinimumDistance(edge, middle, nullptr, nullptr, &accuracy),
                      1e-7);
            // Counts records whose normal points downward.
            clockwiseSeenFromAbove += matrixValues(arc.matrix_tag)[8] < -0.5;
            const bool full = std::abs(arc.end_angle - arc.start_angle - kTurn) < 1e-9;
            circles += full;
            quarters += std::abs(arc.end_angle - arc.start_angle - kTurn / 4.0) < 1e-9;
        }
    }
    // Two circles from each cylinder make four full ones, and the blend must leave two quarter
    // circles.
    EXPECT_EQ(circles, 4);
    EXPECT_EQ(quarters, 2);
    EXPECT_GE(clockwiseSeenFromAbove, 2) << "the downward cylinder's circles run about -Z";
}

TEST_F(ArcData, IsRefusedForObjectsThatAreNoArc) {
    UfSession uf;
    NXOpen::Body* cube = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Line* line = nxhost::createLine(part(), Point3d(0, 0, 0), Point3d(1, 0, 0));
    UF_CURVE_arc_t data{};
    // A straight block edge and a line are valid objects without arc data, so the operation fails;
    // the body tag itself is refused as a bad tag.
    EXPECT_EQ(UF_CURVE_ask_arc_data(cube->GetEdges().front()->Tag(), &data), UF_err_operation_failed);
    EXPECT_EQ(UF_CURVE_ask_arc_data(line->Tag(), &data), UF_err_operation_failed);
    EXPECT_EQ(UF_CURVE_ask_arc_data(cube->Tag(), &data), UF_err_bad_tag);
    EXPECT_EQ(UF_CURVE_ask_arc_data(cube->Tag(), nullptr), UF_err_bad_parameter_number_2);
}

TEST_F(ArcData, APreviewTakesItsColourAndIsDeletedAgain) {
    UfSession uf;
    NXOpen::Arc* selected = nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    UF_CURVE_arc_t full = dataOf(selected->Tag());
    full.start_angle = 0.0;
    full.end_angle = kTurn;
    tag_t preview = NULL_TAG;
    ASSERT_EQ(UF_CURVE_create_arc(&full, &preview), 0);
    // The preview is the last curve.
    EXPECT_EQ(curves().back()->Color(), 186) << "the colour the host gives new curves";
    EXPECT_EQ(UF_OBJ_set_color(preview, 103), 0);
    EXPECT_EQ(curves().back()->Color(), 103);
    EXPECT_EQ(UF_OBJ_set_color(preview, 0), UF_err_bad_parameter_number_2);
    EXPECT_EQ(UF_OBJ_delete_object(preview), 0);
    // UF_MODL_update applies the deletion before the curves are listed again.
    EXPECT_EQ(UF_MODL_update(), 0);
    EXPECT_EQ(curves(), std::vector<NXOpen::Curve*>{selected});
    EXPECT_EQ(UF_OBJ_delete_object(preview), UF_err_bad_tag) << "a deleted object's tag is dead";
    // On the host the tag may name another object by now: deleting by it again is a fault to see.
    const auto errors = nxhost::eventsOf(nxhost::EventKind::HostError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "UF_OBJ_delete_object: object " + std::to_string(preview) +
                                  " was deleted before; its tag may by now name another object");
    allowHostErrors();
    // A tag never handed out is refused as well but logs no event, so the count stays at one.
    EXPECT_EQ(UF_OBJ_delete_object(999999999), UF_err_bad_tag);
    EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::HostError).size(), 1u) << "a tag never given out is only refused";
}

}  // namespace
