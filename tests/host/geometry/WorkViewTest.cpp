#include <cmath>
#include <string>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/Face.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/ModelingView.hxx"
#include "NXOpen/ModelingViewCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartCleanup.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/ModelFactory.hxx"

namespace {

using NXOpen::Matrix3x3;
using NXOpen::Point3d;
using NXOpen::View;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;

class WorkView : public ModelTest {
protected:
    NXOpen::ModelingView* view() { return part().ModelingViews()->WorkView(); }
};

std::vector<double> rowsOf(const Matrix3x3& m) { return {m.Xx, m.Xy, m.Xz, m.Yx, m.Yy, m.Yz, m.Zx, m.Zy, m.Zz}; }

void expectRows(const Matrix3x3& actual, const std::vector<double>& expected) {
    const std::vector<double> rows = rowsOf(actual);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i], expected[i], 1e-12) << "entry " << i;
}

TEST_F(WorkView, CannedOrientationsLookAlongTheAxes) {
    struct Case {
        View::Canned canned;
        std::vector<double> rows;  // view X, Y and Z (towards the viewer)
    };
    const double s = 1.0 / std::sqrt(3.0);
    const Case cases[] = {
        {View::CannedTop, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {View::CannedFront, {1, 0, 0, 0, 0, 1, 0, -1, 0}},
        {View::CannedRight, {0, 1, 0, 0, 0, 1, 1, 0, 0}},
        {View::CannedIsometric, {-1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0, -1 / std::sqrt(6.0), -1 / std::sqrt(6.0),
                                 2 / std::sqrt(6.0), s, s, s}},
    };
    view()->Orient(View::CannedFront, View::ScaleAdjustmentKeep);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.canned));
        view()->Orient(c.canned, View::ScaleAdjustmentKeep);
        expectRows(view()->Matrix(), c.rows);
        EXPECT_EQ(view()->Scale(), 1.0) << "scale adjustment 0 keeps the scale";
    }
}

TEST_F(WorkView, SnapsToTheNearestCannedOrientation) {
    struct Case {
        std::string name;
        Matrix3x3 turned;
        std::vector<double> snapped;
    };
    Matrix3x3 slightlyFromFront;  // front, turned 10 degrees about the view's Y (absolute Z)
    const double c = std::cos(radians(10)), s = std::sin(radians(10));
    slightlyFromFront.Xx = c, slightlyFromFront.Xy = s, slightlyFromFront.Xz = 0;
    slightlyFromFront.Yx = 0, slightlyFromFront.Yy = 0, slightlyFromFront.Yz = 1;
    slightlyFromFront.Zx = s, slightlyFromFront.Zy = -c, slightlyFromFront.Zz = 0;
    const Case cases[] = {
        {"top turned 30 degrees", nxhost::testing::rotationAboutZ(radians(30)), {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"nearly front", slightlyFromFront, {1, 0, 0, 0, 0, 1, 0, -1, 0}},
    };
    for (const Case& c2 : cases) {
        SCOPED_TRACE(c2.name);
        view()->Orient(c2.turned);
        view()->SnapToClosestCannedOrientation();
        expectRows(view()->Matrix(), c2.snapped);
    }
}

TEST_F(WorkView, FitsToTheObjectsGivenAndSkipsNothingSilently) {
    NXOpen::Body* small = nxhost::testing::block(Point3d(10, 10, 0), 10, 10, 10);
    nxhost::testing::block(Point3d(500, 500, 0), 10, 10, 10);
    view()->Orient(View::CannedTop, View::ScaleAdjustmentKeep);
    view()->FitToObjects({small});
    EXPECT_NEAR(view()->Center().X, 15.0, 1e-9);
    EXPECT_NEAR(view()->Center().Y, 15.0, 1e-9);
    EXPECT_NEAR(view()->Scale(), 0.9 * 75.0 / 10.0, 1e-9) << "the window is 100 by 75 units at scale 1";

    const double scale = view()->Scale();
    view()->FitToObjects({});
    EXPECT_EQ(view()->Scale(), scale) << "an empty list leaves the view";
    EXPECT_THROW(view()->FitToObjects({small, nullptr}), NXOpen::NXException);
    view()->Orient(View::CannedTop, View::ScaleAdjustmentFit);
    EXPECT_NEAR(view()->Center().X, 260.0, 1e-9) << "a fit takes every object of the part";
}

TEST_F(WorkView, APartCleanupTurnsHighlightingOffInTheChosenParts) {
    NXOpen::Body* body = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    NXOpen::Point* point = nxhost::createPoint(part(), Point3d(0, 0, 50));
    body->Highlight();
    body->GetFaces().front()->Highlight();
    point->Highlight();
    NXOpen::PartCleanup* keep = NXOpen::Session::GetSession()->NewPartCleanup();
    keep->SetPartsToCleanup(NXOpen::PartCleanup::PartsToCleanupOptionAll);
    keep->DoCleanup();
    delete keep;
    EXPECT_TRUE(body->IsHighlighted()) << "without the highlighting option nothing changes";

    NXOpen::PartCleanup* cleanup = NXOpen::Session::GetSession()->NewPartCleanup();
    cleanup->SetPartsToCleanup(NXOpen::PartCleanup::PartsToCleanupOptionAll);
    cleanup->SetTurnOffHighlighting(true);
    cleanup->DoCleanup();
    delete cleanup;
    EXPECT_FALSE(body->IsHighlighted());
    EXPECT_FALSE(body->GetFaces().front()->IsHighlighted());
    EXPECT_FALSE(point->IsHighlighted());
}

}  // namespace
