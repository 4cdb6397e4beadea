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

TEST_F(BoundingBox, AlignedWithTheAbsoluteWcsGivesTheSizes) {
    UfSession uf;
    const AlignedBox box = alignedBoxOf(block(Point3d(10, 20, 30), 100, 50, 20)->Tag(), wcs());
    EXPECT_EQ(box.distances[0], 100.0);
    EXPECT_EQ(box.distances[1], 50.0);
    EXPECT_EQ(box.distances[2], 20.0);
    EXPECT_EQ(box.corner[0], 10.0);
    EXPECT_EQ(box.corner[1], 20.0);
    EXPECT_EQ(box.corner[2], 30.0);
    EXPECT_EQ(box.directions[0][0], 1.0);
    EXPECT_EQ(box.directions[2][2], 1.0);
}

TEST_F(BoundingBox, AlignedWithAWcsTurnedAboutZSwapsTheSizesAndTheAbsoluteBoxStays) {
    UfSession uf;
    const tag_t body = block(Point3d(0, 0, 0), 100, 50, 20)->Tag();
    part().WCS()->SetOriginAndMatrix(Point3d(0, 0, 0), nxhost::testing::rotationAboutZ(radians(90)));
    const AlignedBox box = alignedBoxOf(body, wcs());
    EXPECT_NEAR(box.distances[0], 50.0, 1e-9);
    EXPECT_NEAR(box.distances[1], 100.0, 1e-9);
    EXPECT_NEAR(box.distances[2], 20.0, 1e-9);
    // The corner of least WCS coordinates: WCS X runs along absolute Y, WCS Y along absolute -X.
    EXPECT_NEAR(box.corner[0], 100.0, 1e-9);
    EXPECT_NEAR(box.corner[1], 0.0, 1e-9);
    EXPECT_NEAR(box.directions[0][1], 1.0, 1e-12);
    EXPECT_NEAR(box.directions[1][0], -1.0, 1e-12);
    EXPECT_EQ(boxOf(body), (Box{0, 0, 0, 100, 50, 20}));
}

TEST_F(BoundingBox, AlignedWithACreatedCoordinateSystem) {
    UfSession uf;
    const tag_t body = block(Point3d(0, 0, 0), 10, 10, 10)->Tag();
    const double diagonal = 1.0 / std::sqrt(2.0);
    const double values[9] = {diagonal, diagonal, 0, -diagonal, diagonal, 0, 0, 0, 1};
    tag_t matrix = NULL_TAG, csys = NULL_TAG;
    ASSERT_EQ(UF_CSYS_create_matrix(values, &matrix), 0);
    const double origin[3] = {0, 0, 0};
    ASSERT_EQ(UF_CSYS_create_csys(origin, matrix, &csys), 0);
    const AlignedBox box = alignedBoxOf(body, csys);
    EXPECT_NEAR(box.distances[0], 10.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(box.distances[1], 10.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(box.distances[2], 10.0, 1e-9);
}

TEST_F(BoundingBox, ExpandWidensByTheDistanceToleranceOnEverySide) {
    UfSession uf;
    const AlignedBox box = alignedBoxOf(block(Point3d(0, 0, 0), 100, 50, 20)->Tag(), wcs(), TRUE);
    EXPECT_NEAR(box.distances[0], 100.02, 1e-9);
    EXPECT_NEAR(box.corner[2], -0.01, 1e-12);
}

TEST_F(BoundingBox, RefusalsAreStatusesAndWriteNothing) {
    Box box{1, 2, 3, 4, 5, 6};
    const tag_t body = block(Point3d(0, 0, 0), 1, 1, 1)->Tag();
    EXPECT_EQ(UF_MODL_ask_bounding_box(body, box.data()), UF_err_program_not_initialized);
    UfSession uf;
    EXPECT_EQ(UF_MODL_ask_bounding_box(wcs(), box.data()), UF_err_bad_tag);
    EXPECT_EQ(UF_MODL_ask_bounding_box(999999, box.data()), UF_err_bad_tag);
    EXPECT_EQ(box, (Box{1, 2, 3, 4, 5, 6}));
    AlignedBox aligned{};
    EXPECT_EQ(UF_MODL_ask_bounding_box_aligned(body, body, FALSE, aligned.corner, aligned.directions, aligned.distances),
              UF_err_bad_parameter_number_2);
    nxhost::injectFault("UF_MODL_ask_bounding_box", nxhost::FaultKind::ErrorStatus, 77);
    EXPECT_EQ(UF_MODL_ask_bounding_box(body, box.data()), 77);
}

}  // namespace
