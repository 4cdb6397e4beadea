// Full arc and complement arc: previews in colour 103 while the dialog is open, new arcs on Apply
// and OK, and the information box.
#include <string>
#include <vector>

#include "ModelSamples.hxx"
#include "ModellingTest.hxx"
#include "NXOpen/Arc.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"

namespace {

using NXOpen::Point3d;
using nxhost::EventKind;
using nxhost::testing::radians;
using zentrik::testing::ModellingTest;
using Messages = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_EDGECURVE_BTN";
constexpr int kPreviewColour = 103;
constexpr double kTwoPi = 6.283185307179586;

struct ArcSeen {
    double start;
    double end;
    double radius;
    Point3d centre;
    int colour;
};

class FullArc : public ModellingTest {
protected:
    // The arcs the command made: every arc curve after the ones the test made itself.
    std::vector<ArcSeen> madeArcs(std::size_t madeByTest = 1) const {
        std::vector<ArcSeen> seen;
        const std::vector<NXOpen::Curve*> all = curves();
        for (std::size_t i = madeByTest; i < all.size(); ++i) {
            auto* arc = dynamic_cast<NXOpen::Arc*>(all[i]);
            if (arc == nullptr) continue;
            seen.push_back({arc->StartAngle(), arc->EndAngle(), arc->Radius(), arc->CenterPoint(), arc->Color()});
        }
        return seen;
    }

    static void expectArc(const ArcSeen& arc, double start, double end, double radius, const Point3d& centre) {
        EXPECT_NEAR(arc.start, start, 1e-9);
        EXPECT_NEAR(arc.end, end, 1e-9);
        EXPECT_NEAR(arc.radius, radius, 1e-9);
        EXPECT_NEAR(arc.centre.X, centre.X, 1e-9);
        EXPECT_NEAR(arc.centre.Y, centre.Y, 1e-9);
        EXPECT_NEAR(arc.centre.Z, centre.Z, 1e-9);
    }

    static std::vector<std::string> informationBoxes() {
        std::vector<std::string> texts;
        for (const nxhost::HostEvent& box : boxes()) {
            EXPECT_EQ(box.title, "选择的圆弧边界信息");
            EXPECT_EQ(box.code, 2);
            texts.push_back(box.text);
        }
        return texts;
    }

    static std::string closedBy() {
        const auto closed = nxhost::eventsOf(EventKind::DialogClosed);
        return closed.size() == 1 ? closed[0].text : "closed " + std::to_string(closed.size()) + " times";
    }
};

// The arc from 30 to 120 degrees: the full circle, the complement from 120 to 390 degrees and the
// information box of the selection; OK makes the two arcs in the host's colour and shows no box.
TEST_F(FullArc, FullCircleComplementAndInformationOfAnArcFrom30To120Degrees) {
    nxhost::testing::arc(Point3d(1, 2, 3), 5, radians(30), radians(120));
    nxhost::user()
        .set("toggleComplement", "on")
        .set("toggleInfor", "on")
        .select("edge_select", {"arc:0"})
        .ok();
    press(kButton);

    EXPECT_EQ(informationBoxes(), Messages{"半 径 =  5.000000\n直 径 = 10.000000\n增量角 = 90.000000\n起始角 = 30.000000\n"
                                           "终止角 = 120.000000\n"});
    const std::vector<ArcSeen> made = madeArcs();
    ASSERT_EQ(made.size(), 2u) << "the previews are gone, the two arcs of OK stay";
    expectArc(made[0], 0, kTwoPi, 5, Point3d(1, 2, 3));
    expectArc(made[1], 2.0943951023931953, 6.8067840827778845, 5, Point3d(1, 2, 3));
    for (const ArcSeen& arc : made) EXPECT_NE(arc.colour, kPreviewColour);
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(messages().empty());
}

TEST_F(FullArc, EveryChangeRebuildsThePreviewsAndCancelLeavesThem) {
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    nxhost::user()
        .set("toggleInfor", "on")
        .set("toggleComplement", "on")
        .select("edge_select", {"arc:0"})
        .set("toggleInfor", "off")
        .set("toggleInfor", "on")
        .cancel();
    press(kButton);
    // Nothing selected at the first two changes; the three changes after the selection show the box
    // when it is on.
    EXPECT_EQ(informationBoxes().size(), 2u);
    const std::vector<ArcSeen> previews = madeArcs();
    ASSERT_EQ(previews.size(), 2u) << "each change deletes the previews it replaces";
    expectArc(previews[0], 0, kTwoPi, 10, Point3d(0, 0, 0));
    expectArc(previews[1], radians(120), radians(390), 10, Point3d(0, 0, 0));
    for (const ArcSeen& arc : previews) EXPECT_EQ(arc.colour, kPreviewColour);
    EXPECT_EQ(closedBy(), "Cancel");
}

TEST_F(FullArc, TurningAToggleOffRemovesItsPreviewAtOnce) {
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    nxhost::user().set("toggleComplement", "on").select("edge_select", {"arc:0"}).set("toggleFullArc", "off").close();
    press(kButton);
    const std::vector<ArcSeen> previews = madeArcs();
    ASSERT_EQ(previews.size(), 1u);
    expectArc(previews[0], radians(120), radians(390), 10, Point3d(0, 0, 0));
    EXPECT_EQ(previews[0].colour, kPreviewColour);
}

// A preview is deleted once: the changes after its toggle went off build no new one and leave the
// deleted one's tag alone (the host may have given it to another object by then).
TEST_F(FullArc, APreviewRemovedIsNotDeletedAgainByLaterChanges) {
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    nxhost::user()
        .select("edge_select", {"arc:0"})
        .set("toggleFullArc", "off")
        .set("toggleInfor", "on")
        .set("toggleInfor", "off")
        .close();
    press(kButton);
    EXPECT_TRUE(madeArcs().empty());
    EXPECT_EQ(informationBoxes().size(), 1u);
    EXPECT_TRUE(nxhost::eventsOf(EventKind::HostError).empty()) << transcript();
    EXPECT_EQ(closedBy(), "Close");
}

TEST_F(FullArc, OnlyTheInformationAskedForMakesNothingAndOkCloses) {
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    nxhost::user().set("toggleFullArc", "off").set("toggleInfor", "on").select("edge_select", {"arc:0"}).apply().ok();
    press(kButton);
    EXPECT_EQ(informationBoxes().size(), 1u) << "Apply shows no box";
    EXPECT_TRUE(madeArcs().empty());
    EXPECT_EQ(closedBy(), "OK");
}

TEST_F(FullArc, WithNoOptionChosenOkIsRefusedAndTheDialogStaysOpen) {
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    nxhost::user().set("toggleFullArc", "off").select("edge_select", {"arc:0"}).ok().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Messages{"Please select one option to use the function!"});
    EXPECT_TRUE(madeArcs().empty());
    EXPECT_EQ(closedBy(), "Cancel");
}

TEST_F(FullArc, EachApplyMakesNewArcs) {
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    nxhost::user().select("edge_select", {"arc:0"}).apply().apply().ok();
    press(kButton);
    const std::vector<ArcSeen> made = madeArcs();
    ASSERT_EQ(made.size(), 3u) << "the preview of the selection went with the first Apply";
    for (const ArcSeen& arc : made) {
        expectArc(arc, 0, kTwoPi, 10, Point3d(0, 0, 0));
        EXPECT_NE(arc.colour, kPreviewColour);
    }
}

TEST_F(FullArc, TheArcEdgeOfARoundedCornerGivesItsCircleAndComplement) {
    zentrik::tools::addPlate(part());
    nxhost::user()
        .set("toggleComplement", "on")
        .select("edge_select", {"edge@97.0710678118654755,47.0710678118654755,20"})
        .ok();
    press(kButton);
    const std::vector<ArcSeen> made = madeArcs(0);
    ASSERT_EQ(made.size(), 2u) << transcript();
    expectArc(made[0], 0, kTwoPi, 10, Point3d(90, 40, 20));
    EXPECT_NEAR(made[1].end - made[1].start, radians(270), 1e-9) << "a quarter circle's complement";
    EXPECT_NEAR(made[1].radius, 10, 1e-9);
}

TEST_F(FullArc, TheFilterAdmitsArcsOnly) {
    nxhost::createLine(part(), Point3d(0, 0, 0), Point3d(10, 0, 0));
    nxhost::createEllipse(part(), Point3d(0, 0, 0), 10, 5, 0, 1);
    nxhost::testing::block(Point3d(0, 0, 20), 10, 10, 10);
    nxhost::user().select("edge_select", {"line:0", "ellipse:0", "edge:0"}).ok();
    press(kButton);
    EXPECT_EQ(nxhost::eventsOf(EventKind::SelectionRefused).size(), 3u) << transcript();
    EXPECT_TRUE(madeArcs(2).empty());
    EXPECT_EQ(closedBy(), "OK") << "nothing selected: OK makes nothing";
}

// A full circle has no complement: every requested arc is checked before any is made, so a refused
// OK makes nothing (a second OK would otherwise make the full circle again). The user is told once
// per OK; the previews of the changes say nothing. A span short of a full turn by no more than
// rounding counts as a full circle.
TEST_F(FullArc, AFullCircleHasNoComplementAndOkMakesNothingAndStaysOpen) {
    for (double span : {kTwoPi, kTwoPi - 1e-12}) {
        SCOPED_TRACE(span);
        nxhost::resetSession();
        openNewPart();
        nxhost::testing::arc(Point3d(0, 0, 0), 10, 0, span);
        nxhost::user()
            .set("toggleComplement", "on")
            .select("edge_select", {"arc:0"})
            .set("toggleInfor", "on")
            .set("toggleInfor", "off")
            .ok()
            .ok()
            .cancel();
        press(kButton);
        const std::string noComplement = "The selected arc is a full circle: it has no complement arc!";
        EXPECT_EQ(messages(), (Messages{noComplement, noComplement})) << "once for each OK";
        EXPECT_TRUE(madeArcs().empty()) << "the preview went with the first OK and nothing was made";
        EXPECT_EQ(closedBy(), "Cancel");
    }

    // Without the complement the full circle is made.
    nxhost::resetSession();
    openNewPart();
    nxhost::testing::arc(Point3d(0, 0, 0), 10, 0, kTwoPi);
    nxhost::user().select("edge_select", {"arc:0"}).ok();
    press(kButton);
    EXPECT_TRUE(messages().empty());
    const std::vector<ArcSeen> made = madeArcs();
    ASSERT_EQ(made.size(), 1u);
    expectArc(made[0], 0, kTwoPi, 10, Point3d(0, 0, 0));
    EXPECT_NE(made[0].colour, kPreviewColour);
}

TEST_F(FullArc, AnArcWhoseDataCannotBeReadMakesNothingAndOkStaysOpen) {
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    // The preview of the selection reads the arc; OK's read fails.
    nxhost::injectFault("UF_CURVE_ask_arc_data", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed, 1);
    nxhost::user().select("edge_select", {"arc:0"}).ok().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Messages{"Get Arc Data failed!"});
    EXPECT_TRUE(madeArcs().empty()) << "OK deleted the preview and made nothing";
    EXPECT_EQ(closedBy(), "Cancel");

    // Both arcs asked for: the message once for each, and nothing made.
    nxhost::resetSession();
    openNewPart();
    nxhost::testing::arc(Point3d(0, 0, 0), 10, radians(30), radians(120));
    nxhost::user().set("toggleComplement", "on").select("edge_select", {"arc:0"}).ok().cancel();
    // The previews of the two changes read the arc three times; OK's first read fails.
    nxhost::injectFault("UF_CURVE_ask_arc_data", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed, 3);
    press(kButton);
    EXPECT_EQ(messages(), (Messages{"Get Arc Data failed!", "Get Arc Data failed!"}));
    EXPECT_TRUE(madeArcs().empty());
    EXPECT_EQ(closedBy(), "Cancel");
}

}  // namespace
