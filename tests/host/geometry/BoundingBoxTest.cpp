/*
 * Tests UF_MODL_ask_bounding_box and its aligned form against blocks, cylinders, arcs and points
 * whose bounds can be worked out by hand. boxOf returns the absolute box as min X, Y, Z followed
 * by max X, Y, Z. alignedBoxOf returns a corner, three direction rows and three sizes measured in
 * a given coordinate system. Each query needs a UfSession to be alive, and the refusal test shows
 * that without one a query returns a not-initialised status.
 */
#include <array>
#include <cmath>
#include <string>

#include "NXOpen/Arc.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/WCS.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_csys.h"
#include "uf/uf_modl.h"

namespace {

using NXOpen::Point3d;
using NXOpen::Vector3d;
using nxhost::testing::block;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;
using nxhost::testing::UfSession;

class BoundingBox : public ModelTest {};

using Box = std::array<double, 6>;

Box boxOf(tag_t object) {
    Box box{};
    // The status is checked here, so each test only needs to compare the values.
    EXPECT_EQ(UF_MODL_ask_bounding_box(object, box.data()), 0);
    return box;
}

struct AlignedBox {
    double corner[3];
    double directions[3][3];
    double distances[3];
};

AlignedBox alignedBoxOf(tag_t object, tag_t csys, logical expand = FALSE) {
    AlignedBox box{};
    EXPECT_EQ(UF_MODL_ask_bounding_box_aligned(object, csys, expand, box.corner, box.directions, box.distances), 0);
    return box;
}

tag_t wcs() {
    tag_t wcs = NULL_TAG;
    EXPECT_EQ(UF_CSYS_ask_wcs(&wcs), 0);
    return wcs;
}

TEST_F(BoundingBox, OfABlockIsItsCornersExactly) {
    UfSession uf;
    const Box box = boxOf(block(Point3d(0, 0, 0), 100, 50, 20)->Tag());
    EXPECT_EQ(box, (Box{0, 0, 0, 100, 50, 20}));
    const Box moved = boxOf(block(Point3d(-7.5, 3.25, 1e3), 0.1, 0.2, 0.3)->Tag());
    // No tolerance is allowed, so the box must equal the block's own corner arithmetic exactly,
    // even at an offset of 1e3.
    EXPECT_EQ(moved, (Box{-7.5, 3.25, 1e3, -7.5 + 0.1, 3.25 + 0.2, 1e3 + 0.3}));
}

TEST_F(BoundingBox, OfCylindersAndArcsIsTheirGeometryNotAWiderBox) {
    UfSession uf;
    struct Case {
        std::string name;
        tag_t object;
        Box expected;
    };
    const Case cases[] = {
        {"cylinder along Z", nxhost::testing::cylinder(Point3d(1, 2, 3), Vector3d(0, 0, 1), 10, 10)->Tag(), {-4, -3, 3, 6, 7, 13}},
        {"cylinder along -X", nxhost::testing::cylinder(Point3d(0, 0, 0), Vector3d(-1, 0, 0), 4, 30)->Tag(), {-30, -2, -2, 0, 2, 2}},
        {"quarter arc", nxhost::testing::arc(Point3d(0, 0, 0), 10, 0, radians(90))->Tag(), {0, 0, 0, 10, 10, 0}},
        {"half arc below", nxhost::testing::arc(Point3d(5, 5, 1), 2, radians(180), radians(360))->Tag(), {3, 3, 1, 7, 5, 1}},
        {"point", nxhost::createPoint(part(), Point3d(1, -2, 3))->Tag(), {1, -2, 3, 1, -2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Box box = boxOf(c.object);
        for (std::size_t i = 0; i < box.size(); ++i) EXPECT_NEAR(box[i], c.expected[i], 1e-9) << "entry " << i;
    }
}

// The whole of an aligned box: its corner, the three directions row by row and the three sizes.
void expectAlignedBox(const AlignedBox& box, const std::array<double, 3>& corner,
                      const std::array<std::array<double, 3>, 3>& directions, const std::array<double, 3>& distances,
                      double tolerance = 0.0) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.corner[i], corner[i], tolerance) << "corner " << i;
        EXPECT_NEAR(box.distances[i], distances[i], tolerance) << "size " << i;
        // Directions are unit vectors, so they are compared to a fixed 1e-12 whatever the
        // tolerance allowed for the corner and sizes.
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(box.directions[i][j], directions[i][j], 1e-12) << "direction " << i << ", " << j;
    }
}

constexpr std::array<std::array<double, 3>, 3> kAbsoluteAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

TEST_F(BoundingBox, AlignedWithTheAbsoluteWcsGivesTheSizes) {
    UfSession uf;
    const AlignedBox box = alignedBoxOf(block(Point3d(10, 20, 30), 100, 50, 20)->Tag(), wcs());
    expectAlignedBox(box, {10, 20, 30}, kAbsoluteAxes, {100, 50, 20});
}

TEST_F(BoundingBox, AlignedWithAWcsTurnedAboutZSwapsTheSizesAndTheAbsoluteBoxStays) {
    UfSession uf;
    const tag_t body = block(Point3d(0, 0, 0), 100, 50, 20)->Tag();
    // The WCS is turned by 90 degrees about Z at the origin; the body itself does not move.
    part().WCS()->SetOriginAndMatrix(Point3d(0, 0, 0), nxhost::testing::rotationAboutZ(radians(90)));
    const AlignedBox box = alignedBoxOf(body, wcs());
    // The corner of least WCS coordinates: WCS X runs along absolute Y, WCS Y along absolute -X.
    expectAlignedBox(box, {100, 0, 0}, {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}, {50, 100, 20}, 1e-9);
    // The absolute box ignores the WCS and still equals the block's corners.
    EXPECT_EQ(boxOf(body), (Box{0, 0, 0, 100, 50, 20}));
}

TEST_F(BoundingBox, AlignedWithACreatedCoordinateSystem) {
    UfSession uf;
    const tag_t body = block(Point3d(0, 0, 0), 10, 10, 10)->Tag();
    const double diagonal = 1.0 / std::sqrt(2.0);
    // The first row is the X axis turned 45 degrees toward Y; the second row is the Y axis.
    const double values[9] = {diagonal, diagonal, 0, -diagonal, diagonal, 0, 0, 0, 1};
    tag_t matrix = NULL_TAG, csys = NULL_TAG;
    ASSERT_EQ(UF_CSYS_create_matrix(values, &matrix), 0);
    const double origin[3] = {0, 0, 0};
    ASSERT_EQ(UF_CSYS_create_csys(origin, matrix, &csys), 0);
    const AlignedBox box = alignedBoxOf(body, csys);
    // Least along the turned X axis is the origin, least along the turned Y axis the block's corner
    // (10, 0, 0): the box's corner lies where the two meet.
    expectAlignedBox(box, {5, -5, 0}, {{{diagonal, diagonal, 0}, {-diagonal, diagonal, 0}, {0, 0, 1}}},
                     {10.0 * std::sqrt(2.0), 10.0 * std::sqrt(2.0), 10.0}, 1e-9);
}

TEST_F(BoundingBox, ExpandWidensByTheDistanceToleranceOnEverySide) {
    UfSession uf;
    const AlignedBox box = alignedBoxOf(block(Point3d(0, 0, 0), 100, 50, 20)->Tag(), wcs(), TRUE);
    // The default distance tolerance of 0.01 is added at both ends of every axis, so 100 becomes
    // 100.02 and the corner moves to -0.01.
    expectAlignedBox(box, {-0.01, -0.01, -0.01}, kAbsoluteAxes, {100.02, 50.02, 20.02}, 1e-9);
}

TEST_F(BoundingBox, RefusalsAreStatusesAndWriteNothing) {
    Box box{1, 2, 3, 4, 5, 6};
    const tag_t body = block(Point3d(0, 0, 0), 1, 1, 1)->Tag();
    // Asked before any UfSession exists.
    EXPECT_EQ(UF_MODL_ask_bounding_box(body, box.data()), UF_err_program_not_initialized);
    UfSession uf;
    // A coordinate system is a valid tag but not something with a bounding box.
    EXPECT_EQ(UF_MODL_ask_bounding_box(wcs(), box.data()), UF_err_bad_tag);
    EXPECT_EQ(UF_MODL_ask_bounding_box(999999, box.data()), UF_err_bad_tag);
    // None of the refused calls wrote into the output array.
    EXPECT_EQ(box, (Box{1, 2, 3, 4, 5, 6}));
    AlignedBox aligned{};
    // Passing the body where the coordinate system goes is refused as bad argument two.
    EXPECT_EQ(UF_MODL_ask_bounding_box_aligned(body, body, FALSE, aligned.corner, aligned.directions, aligned.distances),
              UF_err_bad_parameter_number_2);
    // An injected fault makes the next query return the chosen status, 77, in place of a real
    // result.
    nxhost::injectFault("UF_MODL_ask_bounding_box", nxhost::FaultKind::ErrorStatus, 77);
    EXPECT_EQ(UF_MODL_ask_bounding_box(body, box.data()), 77);
}

}  // namespace
