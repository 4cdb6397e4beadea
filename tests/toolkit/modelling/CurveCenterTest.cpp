// Centre points of conic edges: one unassociated point per selected arc, ellipse, parabola or
// hyperbola, at its centre (a parabola's vertex).
#include <functional>
#include <string>
#include <vector>

#include "ModelSamples.hxx"
#include "ModellingTest.hxx"
#include "NXOpen/Arc.hxx"
#include "NXOpen/Ellipse.hxx"
#include "NXOpen/Hyperbola.hxx"
#include "NXOpen/Parabola.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_obj.h"

namespace {

using NXOpen::Point3d;
using nxhost::EventKind;
using nxhost::testing::radians;
using zentrik::testing::ModellingTest;

constexpr const char* kButton = "ZENTRIK_CURVECENTER_BTN";

class CurveCenter : public ModellingTest {
protected:
    // Reads every point in the part, in the order points() gives them, and compares each
    // coordinate with its expected value to within 1e-9. The size check comes first and stops the
    // test on a mismatch, so the loop never indexes past either vector.
    void expectPoints(const std::vector<Point3d>& expected) {
        const std::vector<NXOpen::Point*> made = points();
        ASSERT_EQ(made.size(), expected.size()) << transcript();
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Labels each failure with the index of the point, so a wrong centre can be traced to
            // its curve.
            SCOPED_TRACE("point " + std::to_string(i));
            EXPECT_NEAR(made[i]->Coordinates().X, expected[i].X, 1e-9);
            EXPECT_NEAR(made[i]->Coordinates().Y, expected[i].Y, 1e-9);
            EXPECT_NEAR(made[i]->Coordinates().Z, expected[i].Z, 1e-9);
        }
    }

    // Collects the text of every SelectionRefused event the host recorded; it is empty when the
    // filter let every pick through.
    static std::vector<std::string> refusals() {
        std::vector<std::string> texts;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::SelectionRefused)) texts.push_back(event.text);
        return texts;
    }
};

// Each case opens a fresh session and part, so points and features from earlier cases never count
// in later ones.
TEST_F(CurveCenter, APointAtTheCentreOfEachKindOfConic) {
    struct Case {
        const char* name;
        std::function<void(NXOpen::Part&)> make;
        const char* pick;
        Point3d centre;
    };
    // The rounded-corner pick lies on a radius-10 arc centred at (90,40): 90 + 10·cos45° =
    // 97.0710678…, and likewise 40 + 7.0710678… = 47.0710678… for Y.
    const Case cases[] = {
        {"a partial arc gives the centre of its circle",
         [](NXOpen::Part& p) { nxhost::createArc(p, Point3d(10, 20, 30), 5, radians(30), radians(120)); }, "arc:0",
         Point3d(10, 20, 30)},
        {"an arc in a turned plane",
         [](NXOpen::Part& p) {
             // Only the Y and Z rows are set here. The Z row is the plane's normal, pointing along
             // -Y, so the arc lies in a plane parallel to XZ through its centre, yet the expected
             // point is still the centre given.
             NXOpen::Matrix3x3 upright;  // the XZ plane
             upright.Yx = 0, upright.Yy = 0, upright.Yz = 1;
             upright.Zx = 0, upright.Zy = -1, upright.Zz = 0;
             nxhost::createArc(p, Point3d(-5, 7, 2), 3, 0, radians(200), upright);
         },
         "arc:0", Point3d(-5, 7, 2)},
        {"an ellipse", [](NXOpen::Part& p) { nxhost::createEllipse(p, Point3d(40, 1, 2), 12, 6, 0, M_PI); }, "ellipse:0",
         Point3d(40, 1, 2)},
        {"a parabola gives its vertex, not its focus",
         [](NXOpen::Part& p) { nxhost::createParabola(p, Point3d(80, 3, 0), 2, -6, 6); }, "parabola:0", Point3d(80, 3, 0)},
        {"a hyperbola", [](NXOpen::Part& p) { nxhost::createHyperbola(p, Point3d(120, 0, 5), 4, 3, -1, 1); }, "hyperbola:0",
         Point3d(120, 0, 5)},
        {"the circular edge of a bored hole", [](NXOpen::Part& p) { zentrik::tools::addPlate(p); }, "edge@30,35,20",
         Point3d(30, 25, 20)},
        {"the arc edge of a rounded corner", [](NXOpen::Part& p) { zentrik::tools::addPlate(p); },
         "edge@97.0710678118654755,47.0710678118654755,0", Point3d(90, 40, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        c.make(part());
        // Counted after the sample is built, so the check below sees only what the command adds.
        const std::size_t features = part().Features()->ToArray().size();
        // The selection and the OK are queued before the press; the scripted user plays them once
        // the dialog is shown.
        nxhost::user().select("edge_select0", {c.pick}).ok();
        press(kButton);
        expectPoints({c.centre});
        EXPECT_TRUE(refusals().empty()) << transcript();
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(part().Features()->ToArray().size(), features) << "the point is made without a feature";
    }
}

// Points follow the order of selection (hyperbola, arc, ellipse), not the order of creation. Two
// Applies and an OK give three rounds of three points, nine in all.
TEST_F(CurveCenter, SeveralCurvesGiveOnePointEachInSelectionOrder) {
    nxhost::createArc(part(), Point3d(1, 1, 1), 5, 0, radians(90));
    nxhost::createEllipse(part(), Point3d(2, 2, 2), 6, 3, 0, radians(90));
    nxhost::createHyperbola(part(), Point3d(3, 3, 3), 4, 3, -1, 1);
    nxhost::user().select("edge_select0", {"hyperbola:0", "arc:0", "ellipse:0"}).apply().apply().ok();
    press(kButton);
    // Each Apply and the OK make their own points.
    expectPoints({Point3d(3, 3, 3), Point3d(1, 1, 1), Point3d(2, 2, 2), Point3d(3, 3, 3), Point3d(1, 1, 1), Point3d(2, 2, 2),
                  Point3d(3, 3, 3), Point3d(1, 1, 1), Point3d(2, 2, 2)});
    // Apply leaves the dialog open, so a single close event is expected, and it is the OK.
    const auto closed = nxhost::eventsOf(EventKind::DialogClosed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].text, "OK");
}

// The line, the spline and the block edge are each refused by the filter. The selection stays
// empty, so OK neither makes a point nor shows a message.
TEST_F(CurveCenter, TheFilterAdmitsOnlyTheFourConics) {
    nxhost::createLine(part(), Point3d(0, 0, 0), Point3d(10, 0, 0));
    nxhost::createSpline(part(), {Point3d(0, 0, 0), Point3d(1, 2, 0), Point3d(3, 2, 0), Point3d(4, 0, 0)}, 3);
    nxhost::testing::block(Point3d(0, 0, 20), 10, 10, 10);
    nxhost::user().select("edge_select0", {"line:0", "spline:0", "edge:0"}).ok();
    press(kButton);
    const std::vector<std::string> refused = refusals();
    ASSERT_EQ(refused.size(), 3u) << transcript();
    // Every refusal must come from the filter callback, not from some other check.
    for (const std::string& text : refused) EXPECT_NE(text.find("filter callback rejected"), std::string::npos) << text;
    EXPECT_TRUE(points().empty());
    EXPECT_TRUE(messages().empty()) << "nothing selected: OK does nothing";
}

// The point is unassociated, so deleting its arc afterwards leaves it at (4,5,6).
TEST_F(CurveCenter, ThePointsStayWhereTheyWereMadeWhenTheCurveGoes) {
    NXOpen::Arc* arc = nxhost::createArc(part(), Point3d(4, 5, 6), 5, 0, radians(90));
    nxhost::user().select("edge_select0", {"arc:0"}).ok();
    press(kButton);
    nxhost::testing::UfSession uf;
    // UF calls return 0 on success; a nonzero value here means the arc was not deleted, and the
    // point check would prove nothing.
    ASSERT_EQ(UF_OBJ_delete_object(arc->Tag()), 0);
    expectPoints({Point3d(4, 5, 6)});
}

// A curve whose kind the evaluator cannot tell at apply time gets the message and no point.
TEST_F(CurveCenter, ACurveOfNoneOfTheKindsGetsTheMessageAndNoPoint) {
    nxhost::createArc(part(), Point3d(4, 5, 6), 5, 0, radians(90));
    // The filter's question passes; the command's own question fails.
    nxhost::injectFault("UF_EVAL_is_arc", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed, 1);
    nxhost::user().select("edge_select0", {"arc:0"}).ok();
    press(kButton);
    // The kind question fails, so none of the four conics matches, and the command gives this one
    // message instead of a point.
    EXPECT_EQ(messages(), std::vector<std::string>{"没有找到符合要求的曲线"});
    EXPECT_TRUE(points().empty());
}

// A curve of a known kind whose record cannot be read gets no point and a message naming it; the
// other curves of the selection still get theirs.
TEST_F(CurveCenter, ACurveWhoseRecordCannotBeReadIsNamedAndGetsNoPoint) {
    // Each kind is paired with the UF call that reads its record, which is the call the fault is
    // injected into.
    const struct {
        const char* kind;
        std::function<NXOpen::NXObject*(NXOpen::Part&)> make;
        const char* call;
    } cases[] = {
        {"arc", [](NXOpen::Part& p) { return nxhost::createArc(p, Point3d(4, 5, 6), 5, 0, radians(90)); }, "UF_EVAL_ask_arc"},
        {"ellipse", [](NXOpen::Part& p) { return nxhost::createEllipse(p, Point3d(4, 5, 6), 6, 3, 0, 1); }, "UF_EVAL_ask_ellipse"},
        {"parabola", [](NXOpen::Part& p) { return nxhost::createParabola(p, Point3d(4, 5, 6), 2, -6, 6); },
         "UF_EVAL_ask_parabola"},
        {"hyperbola", [](NXOpen::Part& p) { return nxhost::createHyperbola(p, Point3d(4, 5, 6), 4, 3, -1, 1); },
         "UF_EVAL_ask_hyperbola"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        nxhost::resetSession();
        openNewPart();
        NXOpen::NXObject* curve = c.make(part());
        // The name is what the message must quote for this curve.
        curve->SetName("RIM");
        // A healthy arc at (1,1,1) shows that one failing curve does not stop the rest of the
        // selection.
        nxhost::createArc(part(), Point3d(1, 1, 1), 5, 0, radians(90));
        const std::string pick = std::string(c.kind) + ":0";
        // The expectations below need the fault to hit only the first read. In the arc case the
        // healthy arc goes through the same call after the failing one and must still get its
        // point.
        nxhost::injectFault(c.call, nxhost::FaultKind::ErrorStatus, UF_err_operation_failed);
        // In the arc case the failing curve is arc:0 and the healthy one arc:1; for the other
        // kinds the healthy arc is the only arc, arc:0.
        nxhost::user().select("edge_select0", {pick, c.kind == std::string("arc") ? "arc:1" : "arc:0"}).ok();
        press(kButton);
        EXPECT_EQ(messages(), std::vector<std::string>{"无法读取曲线 \"RIM\" 的数据，没有创建中心点"});
        expectPoints({Point3d(1, 1, 1)});
        // A curve that cannot be read does not hold the dialog open; OK still closes it.
        EXPECT_EQ(closedBy(), "OK");
    }

    // A curve without a name is named by its tag.
    nxhost::resetSession();
    openNewPart();
    // Left unnamed, so the message has to fall back to "#" and the tag.
    NXOpen::Arc* arc = nxhost::createArc(part(), Point3d(4, 5, 6), 5, 0, radians(90));
    nxhost::injectFault("UF_EVAL_ask_arc", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed);
    nxhost::user().select("edge_select0", {"arc:0"}).ok();
    press(kButton);
    // The tag is read from the arc made above, so the text matches whatever tag the host gave it.
    EXPECT_EQ(messages(), std::vector<std::string>{"无法读取曲线 #" + std::to_string(arc->Tag()) + " 的数据，没有创建中心点"});
    EXPECT_TRUE(points().empty());
}

}  // namespace
