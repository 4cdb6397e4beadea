#include <array>
#include <cmath>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/ExpressionCollection.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/PointCollection.hxx"
#include "NXOpen/Preferences/PartPreferences.hxx"
#include "NXOpen/WCS.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_csys.h"
#include "uf/uf_curve.h"
#include "uf/uf_modl.h"
#include "uf/uf_mtx.h"
#include "uf/uf_obj.h"
#include "uf/uf_vec.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;
using nxhost::testing::UfSession;

class UfModelling : public ModelTest {};

TEST_F(UfModelling, DeletingAFeatureTakesTheBodiesOnlyItMadeAndTopologyCannotBeDeleted) {
    UfSession uf;
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Body* other = nxhost::testing::block(Point3d(50, 0, 0), 10, 10, 10);
    const tag_t face = body->GetFaces().front()->Tag();
    EXPECT_EQ(UF_OBJ_delete_object(face), UF_err_operation_failed);
    EXPECT_EQ(UF_OBJ_delete_object(part().WCS()->CoordinateSystem()->Tag()), UF_err_operation_failed);
    EXPECT_EQ(UF_OBJ_delete_object(part().Features()->ToArray().front()->Tag()), 0);
    EXPECT_EQ(part().Bodies()->ToArray(), std::vector<NXOpen::Body*>{other});
    EXPECT_THROW(NXOpen::NXObjectManager::Get(face), NXOpen::NXException) << "the body's faces died with it";
    EXPECT_EQ(part().Expressions()->ToArray().size(), 3u) << "the deleted feature's expressions went with it";
    EXPECT_EQ(UF_OBJ_delete_object(other->Tag()), 0);
    EXPECT_TRUE(part().Features()->ToArray().empty()) << "a feature without bodies left dies";
}

TEST_F(UfModelling, ObjectsAreFoundByTagWhileTheyLive) {
    NXOpen::Point* point = part().Points()->CreatePoint(Point3d(1, 2, 3));
    EXPECT_EQ(NXOpen::NXObjectManager::Get(point->Tag()), point);
    EXPECT_THROW(NXOpen::NXObjectManager::Get(NULL_TAG), NXOpen::NXException);
    UfSession uf;
    const tag_t tag = point->Tag();
    ASSERT_EQ(UF_OBJ_delete_object(tag), 0);
    EXPECT_THROW(NXOpen::NXObjectManager::Get(tag), NXOpen::NXException);
    tag_t made = NULL_TAG;
    double coordinates[3] = {4, 5, 6};
    ASSERT_EQ(UF_CURVE_create_point(coordinates, &made), 0);
    EXPECT_GT(made, tag) << "tags are never reused";
}

TEST_F(UfModelling, ExpressionsHaveNumbersOrOtherExpressionsAsValues) {
    nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 20);
    NXOpen::Expression* length = part().Expressions()->FindObject("p0");
    EXPECT_EQ(length->Value(), 100.0);
    NXOpen::Expression* width = part().Expressions()->FindObject("p1");
    width->SetRightHandSide("p0");
    EXPECT_EQ(width->Value(), 100.0);
    length->SetRightHandSide("p1");
    EXPECT_THROW(length->Value(), NXOpen::NXException) << "a loop has no value";
    length->SetRightHandSide("12,5");
    EXPECT_THROW(length->Value(), NXOpen::NXException) << "numbers are read in the C locale";
    EXPECT_THROW(part().Expressions()->FindObject("p99"), NXOpen::NXException);
}

TEST_F(UfModelling, TheWcsAndPointMapping) {
    UfSession uf;
    part().WCS()->SetOriginAndMatrix(Point3d(10, 0, 0), nxhost::testing::rotationAboutZ(radians(90)));
    const double absolute[3] = {10, 5, 1};
    double inWcs[3], back[3];
    ASSERT_EQ(UF_CSYS_map_point(UF_CSYS_ROOT_COORDS, absolute, UF_CSYS_ROOT_WCS_COORDS, inWcs), 0);
    EXPECT_NEAR(inWcs[0], 5.0, 1e-12);
    EXPECT_NEAR(inWcs[1], 0.0, 1e-12);
    EXPECT_NEAR(inWcs[2], 1.0, 1e-12);
    ASSERT_EQ(UF_CSYS_map_point(UF_CSYS_ROOT_WCS_COORDS, inWcs, UF_CSYS_ROOT_COORDS, back), 0);
    EXPECT_NEAR(back[1], 5.0, 1e-12);
    EXPECT_EQ(UF_CSYS_map_point(7, absolute, UF_CSYS_ROOT_COORDS, back), UF_err_bad_parameter_number_1);

    tag_t wcs = NULL_TAG, matrix = NULL_TAG;
    double origin[3];
    ASSERT_EQ(UF_CSYS_ask_wcs(&wcs), 0);
    ASSERT_EQ(UF_CSYS_ask_csys_info(wcs, &matrix, origin), 0);
    EXPECT_EQ(origin[0], 10.0);
    const double skewed[9] = {1, 0, 0, 1, 1, 0, 0, 0, 1};
    EXPECT_EQ(UF_CSYS_create_matrix(skewed, &matrix), UF_err_bad_parameter_number_1);
    EXPECT_THROW(part().WCS()->SetOriginAndMatrix(Point3d(), NXOpen::Matrix3x3{2, 0, 0, 0, 1, 0, 0, 0, 1}), NXOpen::NXException);

    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    tag_t plain = NULL_TAG, csys = NULL_TAG;
    ASSERT_EQ(UF_CSYS_create_matrix(identity, &plain), 0);
    const double corner[3] = {0, 0, 0};
    ASSERT_EQ(UF_CSYS_create_csys(corner, plain, &csys), 0);
    ASSERT_EQ(UF_CSYS_set_wcs(csys), 0);
    EXPECT_EQ(part().WCS()->Origin().X, 0.0);
    EXPECT_EQ(wcs, part().WCS()->CoordinateSystem()->Tag()) << "the WCS object stays; it moves";
    double tolerance = 0;
    ASSERT_EQ(UF_MODL_ask_distance_tolerance(&tolerance), 0);
    EXPECT_EQ(tolerance, part().Preferences()->Modeling()->DistanceToleranceData());
    EXPECT_EQ(tolerance, 0.01);
}

TEST_F(UfModelling, VectorAndMatrixHelpers) {
    const double a[3] = {1, 0, 0}, b[3] = {-2, 1e-9, 0}, c[3] = {0, 3, 0};
    int answer = -1;
    EXPECT_EQ(UF_VEC3_is_parallel(a, b, 0.01, &answer), 0);
    EXPECT_EQ(answer, 1) << "either sense";
    EXPECT_EQ(UF_VEC3_is_parallel(a, c, 0.01, &answer), 0);
    EXPECT_EQ(answer, 0);
    const double near[3] = {1.005, 0, 0};
    EXPECT_EQ(UF_VEC3_is_equal(a, near, 0.01, &answer), 0);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(UF_VEC3_is_equal(a, near, 0.001, &answer), 0);
    EXPECT_EQ(answer, 0);
    double magnitude = 0, unit[3];
    EXPECT_EQ(UF_VEC3_unitize(c, 0.01, &magnitude, unit), 0);
    EXPECT_EQ(magnitude, 3.0);
    EXPECT_EQ(unit[1], 1.0);
    const double tiny[3] = {0.001, 0, 0};
    EXPECT_NE(UF_VEC3_unitize(tiny, 0.01, &magnitude, unit), 0);
    double sum[3];
    EXPECT_EQ(UF_VEC3_affine_comb(a, 2.0, c, sum), 0);
    EXPECT_EQ(sum[1], 6.0);

    double mtx[9];
    const double slanted[3] = {1, 1, 0};
    EXPECT_EQ(UF_MTX3_initialize(a, slanted, mtx), 0);
    EXPECT_EQ((std::array<double, 9>{mtx[0], mtx[1], mtx[2], mtx[3], mtx[4], mtx[5], mtx[6], mtx[7], mtx[8]}),
              (std::array<double, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    const double backwards[3] = {-2, 0, 0};
    EXPECT_NE(UF_MTX3_initialize(a, backwards, mtx), 0) << "parallel vectors span no plane";
    const double normal[3] = {0, 0, 2};
    EXPECT_EQ(UF_MTX3_initialize_z(normal, mtx), 0);
    EXPECT_NEAR(mtx[8], 1.0, 1e-15);
    for (const double* z : {normal, a, slanted}) {
        ASSERT_EQ(UF_MTX3_initialize_z(z, mtx), 0);
        const double x[3] = {mtx[0], mtx[1], mtx[2]}, y[3] = {mtx[3], mtx[4], mtx[5]};
        EXPECT_NEAR(x[0] * y[0] + x[1] * y[1] + x[2] * y[2], 0.0, 1e-15);
        EXPECT_NEAR(x[0] * z[0] + x[1] * z[1] + x[2] * z[2], 0.0, 1e-15);
        // Right-handed: X × Y is Z.
        const double zx = x[1] * y[2] - x[2] * y[1], zy = x[2] * y[0] - x[0] * y[2], zz = x[0] * y[1] - x[1] * y[0];
        EXPECT_NEAR(zx * mtx[6] + zy * mtx[7] + zz * mtx[8], 1.0, 1e-15);
    }
}

TEST_F(UfModelling, TestGeometryWithSizesThatMakeNoObjectIsRefused) {
    EXPECT_THROW(nxhost::testing::block(Point3d(0, 0, 0), 0, 1, 1), NXOpen::NXException);
    EXPECT_THROW(nxhost::testing::cylinder(Point3d(0, 0, 0), NXOpen::Vector3d(0, 0, 0), 1, 1), NXOpen::NXException);
    EXPECT_THROW(nxhost::testing::arc(Point3d(0, 0, 0), 1, 1, 0.5), NXOpen::NXException);
    EXPECT_THROW(nxhost::createSpline(part(), {Point3d(0, 0, 0), Point3d(1, 0, 0)}, 3), NXOpen::NXException);
    EXPECT_TRUE(part().Bodies()->ToArray().empty());
}

}  // namespace
