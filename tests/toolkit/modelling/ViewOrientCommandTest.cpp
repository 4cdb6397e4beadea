// The six view buttons on the display part's work view.
#include <cmath>
#include <string>
#include <vector>

#include "ModellingTest.hxx"
#include "NXOpen/ModelingView.hxx"
#include "NXOpen/ModelingViewCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/ModelFactory.hxx"

namespace {

using NXOpen::Matrix3x3;
using NXOpen::Point3d;
using nxhost::EventKind;
using nxhost::testing::radians;
using nxhost::testing::rotationAboutZ;
using zentrik::testing::ModellingTest;

// Each test drives the buttons against the work view of the fixture's part, and reads what the
// host recorded through boxes(), transcript() and prompts().
class ViewButtons : public ModellingTest {
protected:
    // Looked up again on every call, so every check sees whichever view is the work view at that
    // moment, including after a button has changed it.
    NXOpen::ModelingView* view() { return part().ModelingViews()->WorkView(); }

    // A view that none of the buttons would leave as it is: turned, scaled and moved.
    void placeOddly() { view()->Place(rotationAboutZ(radians(10)), 2.5, Point3d(1, 2, 3)); }

    // Checks only the first rows.size() of the nine entries, in row order (view X row, then Y,
    // then Z). Passing three values checks just the view X axis: {cos 10°, sin 10°, 0} confirms
    // the view is still turned as placeOddly left it. The matrix and scale must match to 1e-12 and
    // the centre to 1e-9.
    void expectView(const std::vector<double>& rows, double scale, const Point3d& centre) {
        const Matrix3x3 m = view()->Matrix();
        const double actual[9] = {m.Xx, m.Xy, m.Xz, m.Yx, m.Yy, m.Yz, m.Zx, m.Zy, m.Zz};
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(actual[i], rows[i], 1e-12) << "entry " << i;
        EXPECT_NEAR(view()->Scale(), scale, 1e-12);
        EXPECT_NEAR(view()->Center().X, centre.X, 1e-9);
        EXPECT_NEAR(view()->Center().Y, centre.Y, 1e-9);
        EXPECT_NEAR(view()->Center().Z, centre.Z, 1e-9);
    }

    // Formats each selection prompt as "title: text". A cancelled pick reads "Select objects:
    // Select any objects: -> cancelled", and the list is empty when no button asked for a
    // selection.
    static std::vector<std::string> prompts() {
        std::vector<std::string> texts;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::SelectionPrompt))
            texts.push_back(event.title + ": " + event.text);
        return texts;
    }
};

// All six buttons, used by the test without a display part. The canned-view test covers only the
// first four, because the last two need a starting view or a selection.
const std::vector<std::string> kViewButtons = {"ZENTRIK_VIEWORIENTXY_BTN",     "ZENTRIK_VIEWORIENTXZ_BTN",
                                               "ZENTRIK_VIEWORIENTYZ_BTN",     "ZENTRIK_VIEWORIENTISO_BTN",
                                               "ZENTRIK_VIEWORIENTCLOSED_BTN", "ZENTRIK_VIEWORIENTTOOBJECTS_BTN"};

TEST_F(ViewButtons, CannedButtonsTurnTheWorkViewAndKeepItsScaleAndCentre) {
    // About 0.577. The iso view's Z axis points equally along absolute X, Y and Z, so each of its
    // components is 1/√3.
    const double s = 1.0 / std::sqrt(3.0);
    struct Case {
        const char* button;
        std::vector<double> rows;  // view X, Y and Z (towards the viewer)
    };
    // For example, the XZ row puts view Y on absolute Z and view Z on -Y, so the viewer looks from
    // the -Y side. The YZ row puts view Z on +X.
    const Case cases[] = {
        {"ZENTRIK_VIEWORIENTXY_BTN", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"ZENTRIK_VIEWORIENTXZ_BTN", {1, 0, 0, 0, 0, 1, 0, -1, 0}},
        {"ZENTRIK_VIEWORIENTYZ_BTN", {0, 1, 0, 0, 0, 1, 1, 0, 0}},
        {"ZENTRIK_VIEWORIENTISO_BTN", {-1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0, -1 / std::sqrt(6.0), -1 / std::sqrt(6.0),
                                       2 / std::sqrt(6.0), s, s, s}},
    };
    // Every button starts from the same turned view at scale 2.5 and centre (1,2,3). Finding that
    // scale and centre unchanged afterwards shows the canned buttons only turn the view.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        placeOddly();
        press(c.button);
        expectView(c.rows, 2.5, Point3d(1, 2, 3));
    }
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_TRUE(prompts().empty()) << "the canned views ask for nothing";
}

TEST_F(ViewButtons, SnapTurnsTheViewToTheNearestCannedOrientation) {
    struct Case {
        const char* name;
        Matrix3x3 start;
        std::vector<double> rows;
    };
    // The Z row (sin 8°, -cos 8°, 0) is the front view's (0,-1,0) turned 8° about Z. Snapping must
    // bring it back to exact front rather than keep the turn.
    Matrix3x3 nearFront;  // the front view turned 8 degrees about the absolute Z axis
    const double c8 = std::cos(radians(8)), s8 = std::sin(radians(8));
    nearFront.Xx = c8, nearFront.Xy = s8, nearFront.Xz = 0;
    nearFront.Yx = 0, nearFront.Yy = 0, nearFront.Yz = 1;
    nearFront.Zx = s8, nearFront.Zy = -c8, nearFront.Zz = 0;
    const Case cases[] = {
        {"near top", rotationAboutZ(radians(10)), {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"near front", nearFront, {1, 0, 0, 0, 0, 1, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scale 1.5 and centre (4,5,6) differ from placeOddly's values, so keeping them is visible
        // in the result.
        view()->Place(c.start, 1.5, Point3d(4, 5, 6));
        press("ZENTRIK_VIEWORIENTCLOSED_BTN");
        expectView(c.rows, 1.5, Point3d(4, 5, 6));
    }
}

TEST_F(ViewButtons, FitCentresAndScalesTheViewOnTheSelectedObjects) {
    // The block spans 0–100 by 0–50 by 0–20, so its centre is (50,25,10). The arc sits at z 50, so
    // with the block the z range runs 0–50 and the centre z is 25.
    nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 20);
    nxhost::testing::arc(Point3d(0, 0, 50), 10, 0, radians(90));
    struct Case {
        const char* name;
        std::vector<std::string> picks;
        double scale;   // 90 % of the window, 100 x 75 units at scale 1
        Point3d centre;
    };
    const Case cases[] = {
        {"a body", {"body:0"}, 0.9, Point3d(50, 25, 10)},
        {"a face", {"face@50,25,20"}, 0.9, Point3d(50, 25, 20)},
        {"an arc and a body", {"arc:0", "body:0"}, 0.9, Point3d(50, 25, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is reset to identity, scale 1 and the origin before each fit, so no case
        // inherits the previous case's result.
        view()->Place(Matrix3x3(), 1.0, Point3d(0, 0, 0));
        // Queues the picks that answer the next selection prompt, which the button raises.
        nxhost::user().selectAtPrompt(c.picks);
        press("ZENTRIK_VIEWORIENTTOOBJECTS_BTN");
        expectView({1, 0, 0, 0, 1, 0, 0, 0, 1}, c.scale, c.centre);
    }
    const std::vector<std::string> asked = prompts();
    ASSERT_EQ(asked.size(), 3u);
    // Three presses give three prompts. Only the first is checked, by prefix: rfind at position 0
    // returning 0 means the text starts with it.
    EXPECT_EQ(asked[0].rfind("Select objects: Select any objects:", 0), 0u) << asked[0];
    EXPECT_TRUE(boxes().empty()) << transcript();
}

// A selected feature is no object a view can fit: it is left out instead of handed on as nothing.
TEST_F(ViewButtons, FitSkipsSelectedFeaturesAndFitsTheRest) {
    nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 20);
    // The feature is selected along with the body, yet the fit equals the body-only fit, which
    // shows the feature is dropped and not passed on.
    nxhost::user().selectAtPrompt({"feature:0", "body:0"});
    press("ZENTRIK_VIEWORIENTTOOBJECTS_BTN");
    EXPECT_TRUE(boxes().empty()) << transcript();
    expectView({1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.9, Point3d(50, 25, 10));

    // A feature alone leaves nothing to fit, so the view keeps placeOddly's turn, scale and
    // centre.
    nxhost::user().selectAtPrompt({"feature:0"});
    placeOddly();
    press("ZENTRIK_VIEWORIENTTOOBJECTS_BTN");
    EXPECT_TRUE(boxes().empty()) << transcript();
    expectView({std::cos(radians(10)), std::sin(radians(10)), 0}, 2.5, Point3d(1, 2, 3));
}

// A cancelled selection still fits the view to the empty list, which leaves it as it was; a failure
// armed on the fit shows that the fit is called.
TEST_F(ViewButtons, FitWithTheSelectionCancelledStillCallsTheFitWhichLeavesTheViewAsItWas) {
    nxhost::testing::block(Point3d(0, 0, 0), 100, 50, 20);
    placeOddly();
    nxhost::user().cancel();
    press("ZENTRIK_VIEWORIENTTOOBJECTS_BTN");
    expectView({std::cos(radians(10)), std::sin(radians(10)), 0}, 2.5, Point3d(1, 2, 3));
    EXPECT_EQ(prompts(), std::vector<std::string>{"Select objects: Select any objects: -> cancelled"});
    EXPECT_TRUE(boxes().empty()) << transcript();

    // With a host exception armed on the fit, a cancelled selection still produces exactly one box
    // naming the injected fault. That proves the fit is reached with the empty list.
    nxhost::injectFault("View::FitToObjects", nxhost::FaultKind::HostException, 7);
    nxhost::user().cancel();
    press("ZENTRIK_VIEWORIENTTOOBJECTS_BTN");
    const std::vector<std::string> shown = boxTexts();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_NE(shown[0].find("injected fault in View::FitToObjects"), std::string::npos) << shown[0];
    expectView({std::cos(radians(10)), std::sin(radians(10)), 0}, 2.5, Point3d(1, 2, 3));
}

TEST_F(ViewButtons, WithoutADisplayPartEachButtonWarnsAndDoesNothingElse) {
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    NXOpen::Part* work = &part();
    placeOddly();
    std::size_t warnings = 0;
    for (const std::string& button : kViewButtons) {
        SCOPED_TRACE(button);
        // Only the display part is cleared, and work is put back before each press. The warning
        // therefore depends on there being no display part, even though a work part exists.
        parts->SetDisplay(nullptr);
        parts->SetWork(work);
        press(button);
        const std::vector<nxhost::HostEvent> shown = boxes();
        // Boxes accumulate across presses, so the count grows by one per button. Each press must
        // add exactly one warning box, with code 1.
        ASSERT_EQ(shown.size(), ++warnings) << transcript();
        EXPECT_EQ(shown.back().title, "ZentrikNX工具包");
        EXPECT_EQ(shown.back().text, "当前没有工作部件");
        EXPECT_EQ(shown.back().code, 1);
        EXPECT_TRUE(prompts().empty());
        expectView({std::cos(radians(10)), std::sin(radians(10)), 0}, 2.5, Point3d(1, 2, 3));
    }
}

}  // namespace
