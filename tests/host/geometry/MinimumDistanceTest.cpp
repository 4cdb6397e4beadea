/*
 * Measures minimum distances between bodies, points and curves through the session's Measurement
 * object, and asks where a point lies against a body through the procedural interface. A
 * parameterised suite sets a second block against a fixed 10 x 10 x 10 block at the origin in ten
 * arrangements and measures each pair in both orders. Every touching, overlapping or nested pair
 * must give exactly 0.0, and every gap must match to 1e-9. Further tests check the closest points,
 * sheets, points and lines, that the accuracy argument comes back unchanged, that a null object
 * throws, and the containment statuses and refusals.
 */
#include <cmath>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/Measurement.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_modl.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::block;
using nxhost::testing::ModelTest;

// Each call gets its own accuracy of 0.01, so no call sees a value left by another; onA and onB
// stay null unless a caller wants the closest points.
double distance(NXOpen::DisplayableObject* a, NXOpen::DisplayableObject* b, Point3d* onA = nullptr, Point3d* onB = nullptr) {
    double accuracy = 0.01;
    return NXOpen::Session::GetSession()->Measurement()->GetMinimumDistance(a, b, onA, onB, &accuracy);
}

// One arrangement of the second block against the fixed first block, with the distance the
// measurement must give.
struct BlockPair {
    std::string name;
    Point3d corner;  // of the second block; the first is 10 x 10 x 10 at the origin
    double length, width, height;
    double expected;  // exactly 0.0 where the blocks meet
};

// Test names show the case, not its bytes.
void PrintTo(const BlockPair& pair, std::ostream* out) { *out << pair.name; }

// Each instance gets one BlockPair from GetParam() on top of the part that ModelTest sets up.
class BlockPairDistance : public ModelTest, public ::testing::WithParamInterface<BlockPair> {};
class MinimumDistance : public ModelTest {};

TEST_P(BlockPairDistance, IsExactlyZeroWhereBodiesMeetAndTheGapOtherwise) {
    const BlockPair& pair = GetParam();
    NXOpen::Body* first = block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* second = block(pair.corner, pair.length, pair.width, pair.height);
    // Measures in both orders because the distance must not depend on which body comes first; the
    // trace tells which order failed.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "second body first" : "first body first");
        const double measured = reversed ? distance(second, first) : distance(first, second);
        // Touching cases compare exactly, so a tiny positive distance left by tolerance fails;
        // real gaps only need to match to 1e-9.
        if (pair.expected == 0.0)
            EXPECT_EQ(measured, 0.0);
        else
            EXPECT_NEAR(measured, pair.expected, 1e-9);
    }
}

// The lambda names each instance after BlockPair::name. DiagonalGap: the second block starts at
// (13, 14) and the first ends at (10, 10), so the gaps are 3 in x and 4 in y, with z overlapping,
// and sqrt(9 + 16) = 5. GapOfAThousandth: 10.001 - 10 = 0.001.
INSTANTIATE_TEST_SUITE_P(
    Geometry, BlockPairDistance,
    ::testing::Values(BlockPair{"SharedFace", Point3d(10, 0, 0), 10, 10, 10, 0.0},
                      BlockPair{"PartOfAFace", Point3d(10, 2, 3), 5, 5, 5, 0.0},
                      BlockPair{"SharedEdge", Point3d(10, 10, 0), 10, 10, 10, 0.0},
                      BlockPair{"SharedVertex", Point3d(10, 10, 10), 10, 10, 10, 0.0},
                      BlockPair{"Overlapping", Point3d(5, 5, 5), 10, 10, 10, 0.0},
                      BlockPair{"Inside", Point3d(2, 2, 2), 3, 3, 3, 0.0},
                      BlockPair{"InsideTouchingAWallFromWithin", Point3d(0, 2, 2), 3, 3, 3, 0.0},
                      BlockPair{"Enclosing", Point3d(-5, -5, -5), 30, 30, 30, 0.0},
                      BlockPair{"GapOfAThousandth", Point3d(10.001, 0, 0), 10, 10, 10, 0.001},
                      BlockPair{"DiagonalGap", Point3d(13, 14, 0), 10, 10, 10, 5.0}),
    [](const ::testing::TestParamInfo<BlockPair>& tested) { return tested.param.name; });

// The first top face is at z = 10 and the second bottom face at z = 13. Only Z is checked, because
// any pair of points facing each other across the two faces is closest.
TEST_F(MinimumDistance, ClosestPointsLieOnTheTwoBodies) {
    NXOpen::Body* first = block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* second = block(Point3d(0, 0, 13), 10, 10, 10);
    Point3d onFirst, onSecond;
    EXPECT_NEAR(distance(first, second, &onFirst, &onSecond), 3.0, 1e-9);
    EXPECT_NEAR(onFirst.Z, 10.0, 1e-9);
    EXPECT_NEAR(onSecond.Z, 13.0, 1e-9);
}

// A solid nested wholly inside another counts as touching, so the result is zero in both orders,
// not the distance between their boundaries.
TEST_F(MinimumDistance, ACylinderInsideABlockIsAtDistanceZero) {
    NXOpen::Body* outer = block(Point3d(0, 0, 0), 100, 100, 100);
    NXOpen::Body* inner = nxhost::testing::cylinder(Point3d(50, 50, 10), NXOpen::Vector3d(0, 0, 1), 20, 30);
    EXPECT_EQ(distance(outer, inner), 0.0);
    EXPECT_EQ(distance(inner, outer), 0.0);
}

// A sheet inside the solid counts as zero. The sheet at z = 12 is 2 above the top face at z = 10,
// and the two sheets are 12 - 5 = 7 apart.
TEST_F(MinimumDistance, ASheetInsideASolidIsAtDistanceZeroAndOneAboveItIsNot) {
    NXOpen::Body* solid = block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* inside = nxhost::createSheet(part(), Point3d(2, 2, 5), 4, 4);
    NXOpen::Body* above = nxhost::createSheet(part(), Point3d(2, 2, 12), 4, 4);
    EXPECT_EQ(distance(solid, inside), 0.0);
    EXPECT_NEAR(distance(solid, above), 2.0, 1e-9);
    EXPECT_NEAR(distance(inside, above), 7.0, 1e-9);
}

// The point is 14 - 10 = 4 above the top face. The line runs along y at x = -3, so it lies 3 from
// the face at x = 0.
TEST_F(MinimumDistance, DistancesReachPointsAndCurves) {
    NXOpen::Body* solid = block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Point* point = nxhost::createPoint(part(), Point3d(5, 5, 14));
    NXOpen::Line* line = nxhost::createLine(part(), Point3d(-3, 0, 0), Point3d(-3, 10, 0));
    EXPECT_NEAR(distance(solid, point), 4.0, 1e-9);
    EXPECT_NEAR(distance(line, solid), 3.0, 1e-9);
}

// The accuracy is passed by pointer and must read exactly 0.01 afterwards.
TEST_F(MinimumDistance, TheAccuracyVariableIsLeftAsItWas) {
    NXOpen::Body* first = block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* second = block(Point3d(10, 0, 0), 10, 10, 10);
    double accuracy = 0.01;
    NXOpen::Session::GetSession()->Measurement()->GetMinimumDistance(first, second, nullptr, nullptr, &accuracy);
    EXPECT_EQ(accuracy, 0.01);
}

// A null second argument throws NXException instead of returning a distance.
TEST_F(MinimumDistance, ANullObjectIsRefused) {
    NXOpen::Body* first = block(Point3d(0, 0, 0), 10, 10, 10);
    EXPECT_THROW(distance(first, nullptr), NXOpen::NXException);
}

}  // namespace

namespace {

// Where a point lies against a body, the question a caller asks before measuring a distance.
TEST_F(MinimumDistance, PointContainmentTellsInsideOutsideAndOnTheBoundary) {
    // The 10 x 10 x 10 block at the origin whose faces, edges and vertices the cases probe.
    NXOpen::Body* body = block(Point3d(0, 0, 0), 10, 10, 10);
    const struct {
        const char* name;
        double point[3];
        int expected;  // 1 inside, 2 outside, 3 on the boundary
    } cases[] = {
        {"the centre", {5, 5, 5}, 1},
        {"just inside a face", {5, 5, 9.999}, 1},
        {"on a face", {5, 5, 10}, 3},
        {"on an edge", {10, 10, 5}, 3},
        {"on a vertex", {0, 0, 0}, 3},
        {"just outside a face", {5, 5, 10.001}, 2},
        {"far away", {-50, 3, 3}, 2},
    };
    nxhost::testing::UfSession uf;
    for (const auto& c : cases) {
        double point[3] = {c.point[0], c.point[1], c.point[2]};
        int status = 0;
        // The 9.999 and 10.001 cases together require the boundary band to be narrower than 0.001
        // on each side.
        EXPECT_EQ(UF_MODL_ask_point_containment(point, body->Tag(), &status), 0) << c.name;
        EXPECT_EQ(status, c.expected) << c.name;
    }
    double point[3] = {5, 5, 5};
    int status = 0;
    // A line is not a body, so the second argument is refused, as it is for the tag 999999, which
    // names no object made here.
    NXOpen::Line* line = nxhost::createLine(nxhost::testing::workPart(), Point3d(0, 0, 0), Point3d(1, 0, 0));
    EXPECT_EQ(UF_MODL_ask_point_containment(point, line->Tag(), &status), UF_err_bad_parameter_number_2);
    EXPECT_EQ(UF_MODL_ask_point_containment(point, 999999, &status), UF_err_bad_parameter_number_2);
    // Each refusal names the position of the bad argument: a null point is parameter 1 and a null
    // status is parameter 3.
    EXPECT_EQ(UF_MODL_ask_point_containment(nullptr, body->Tag(), &status), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_MODL_ask_point_containment(point, body->Tag(), nullptr), UF_err_bad_parameter_number_3);
}

}  // namespace
