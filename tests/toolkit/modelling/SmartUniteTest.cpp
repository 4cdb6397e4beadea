// Smart unite: touching pairs of the selected bodies are united pair by pair in selection order,
// later pairs testing against the united body; the help context comes and goes with the dialog.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ModelSamples.hxx"
#include "ModellingTest.hxx"
#include "NXOpen/Preferences/PartPreferences.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_help.h"

namespace {

using NXOpen::Body;
using NXOpen::Point3d;
using nxhost::EventKind;
using nxhost::testing::block;
using zentrik::testing::ModellingTest;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_SMARTUNITE_BTN";

class SmartUnite : public ModellingTest {
protected:
    static Texts helpSteps() {
        Texts steps;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::HelpContext))
            steps.push_back(event.text + " " + std::to_string(event.code));
        return steps;
    }

    static std::string closedBy() {
        const auto closed = nxhost::eventsOf(EventKind::DialogClosed);
        return closed.size() == 1 ? closed[0].text : "closed " + std::to_string(closed.size()) + " times";
    }

    std::vector<tag_t> bodyTags() const {
        std::vector<tag_t> tags;
        for (Body* body : bodies()) tags.push_back(body->Tag());
        return tags;
    }
};

// Three blocks each touching the other two: P and Q unite (P is the target), then P and R; the
// pair Q, R is skipped because both entries stand for P by then.
TEST_F(SmartUnite, ThreeMutuallyTouchingBodiesBecomeOneWithTwoUnites) {
    zentrik::tools::addTouchingBlocks(part());
    const tag_t p = bodies()[0]->Tag();
    nxhost::user().select("bodySelect0", {"P", "Q", "R"}).ok();
    press(kButton);
    EXPECT_EQ(bodyTags(), std::vector<tag_t>{p}) << transcript();
    EXPECT_EQ(featureCount("UNITE"), 2);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_EQ(closedBy(), "OK");
}

// The pairs follow the selection order and the later body's entry stands for the united body:
// the result's tag is the target of the last unite.
TEST_F(SmartUnite, PairsFollowTheSelectionOrderAndChainThroughTheUnitedBody) {
    struct Case {
        const char* name;
        std::vector<Point3d> corners;  // blocks of 10 x 10 x 10
        std::vector<std::string> selection;
        std::size_t survivor;  // index of the block whose tag the one body keeps
        int unites;
    };
    const Case cases[] = {
        // P and Q apart, both touching R: (P, R) unite, then Q unites with the united body as target.
        {"P and Q each touch R", {Point3d(0, 0, 0), Point3d(20, 0, 0), Point3d(10, 0, 0)}, {"body:0", "body:1", "body:2"}, 1, 2},
        {"a row in order", {Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(20, 0, 0)}, {"body:0", "body:1", "body:2"}, 0, 2},
        {"a row selected from the far end", {Point3d(0, 0, 0), Point3d(10, 0, 0), Point3d(20, 0, 0)}, {"body:2", "body:0", "body:1"}, 0, 2},
        // A touches C and D, B only C: after A takes C and D, B unites with A as the tool, and every
        // entry that stood for A moves to B, so no pair names the consumed A.
        {"a body consumed as a tool", {Point3d(0, 0, 0), Point3d(20, 0, 0), Point3d(10, 0, 0), Point3d(-10, 0, 0)},
         {"body:0", "body:1", "body:2", "body:3"}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        std::vector<tag_t> tags;
        for (const Point3d& corner : c.corners) tags.push_back(block(corner, 10, 10, 10)->Tag());
        nxhost::user().select("bodySelect0", c.selection).ok();
        press(kButton);
        EXPECT_EQ(bodyTags(), std::vector<tag_t>{tags[c.survivor]}) << transcript();
        EXPECT_EQ(featureCount("UNITE"), c.unites);
        EXPECT_TRUE(boxes().empty()) << transcript();
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(closedBy(), "OK");
    }
}

// Touching means a distance of exactly 0: the tolerance reaches only the boolean.
TEST_F(SmartUnite, AGapSmallerThanTheToleranceIsStillAGap) {
    for (const char* tolerance : {"0.01", "0.5"}) {
        SCOPED_TRACE(tolerance);
        nxhost::resetSession();
        openNewPart();
        zentrik::tools::addSeparateBlocks(part());
        const std::vector<tag_t> before = bodyTags();
        nxhost::user().set("double0", tolerance).select("bodySelect0", {"A", "B"}).ok();
        press(kButton);
        EXPECT_EQ(bodyTags(), before);
        EXPECT_EQ(featureCount("UNITE"), 0);
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(closedBy(), "OK");
    }
}

TEST_F(SmartUnite, FewerThanTwoBodies) {
    block(Point3d(0, 0, 0), 10, 10, 10);
    block(Point3d(10, 0, 0), 10, 10, 10);
    nxhost::user().select("bodySelect0", {"body:0"}).ok();
    press(kButton);
    const std::vector<nxhost::HostEvent> shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].code, 0);
    EXPECT_EQ(shown[0].text, "Select two bodies to unite at least!");
    EXPECT_EQ(closedBy(), "OK") << "the refusal answers 0: OK closes the dialog";
    EXPECT_EQ(bodies().size(), 2u);

    nxhost::resetSession();
    openNewPart();
    block(Point3d(0, 0, 0), 10, 10, 10);
    nxhost::user().ok();
    press(kButton);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(closedBy(), "OK");
}

TEST_F(SmartUnite, TheToleranceStartsAtThePartsModellingToleranceAndReachesTheBoolean) {
    part().Preferences()->Modeling()->SetDistanceToleranceData(0.025);
    block(Point3d(0, 0, 0), 10, 10, 10);
    block(Point3d(10, 0, 0), 10, 10, 10);
    nxhost::user().add({"show", {"double0"}});
    nxhost::user().select("bodySelect0", {"body:0", "body:1"}).ok();
    press(kButton);
    const auto shown = nxhost::eventsOf(EventKind::BlockProperties);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("Value=0.025"), std::string::npos) << shown[0].text;
    part().Save();
    EXPECT_NE(nxhost::testing::readFile(part().FullPath().str()).find("\"tolerance\": 0.025"), std::string::npos);
}

// A unite that fails is reported and the other pairs go on; the last unite's result decides
// whether OK closes the dialog.
TEST_F(SmartUnite, AFailedUniteIsReportedAndTheOtherPairsGoOn) {
    zentrik::tools::addTouchingBlocks(part());
    const std::vector<tag_t> tags = bodyTags();
    nxhost::injectFault("BooleanBuilder::Commit", nxhost::FaultKind::StandardException);
    nxhost::user().select("bodySelect0", {"P", "Q", "R"}).ok();
    press(kButton);
    const std::vector<nxhost::HostEvent> shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].text, "injected fault in BooleanBuilder::Commit");
    EXPECT_EQ(messages(), Texts{"Unite failed for the body " + std::to_string(tags[0]) + " and " + std::to_string(tags[1])});
    // (P, R) and then (Q, P) unite: Q is the target of the last one.
    EXPECT_EQ(bodyTags(), std::vector<tag_t>{tags[1]});
    EXPECT_EQ(featureCount("UNITE"), 2);
    EXPECT_EQ(closedBy(), "OK");

    nxhost::resetSession();
    openNewPart();
    block(Point3d(0, 0, 0), 10, 10, 10);
    block(Point3d(10, 0, 0), 10, 10, 10);
    nxhost::injectFault("BooleanBuilder::Commit", nxhost::FaultKind::HostException, 5);
    nxhost::user().select("bodySelect0", {"body:0", "body:1"}).ok().cancel();
    press(kButton);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(bodies().size(), 2u);
    EXPECT_EQ(closedBy(), "Cancel") << "the last unite failed: OK keeps the dialog open";
}

// A unite that reports success but makes no body is a failed unite: reported, and the bodies stay
// as they were for the later pairs.
TEST_F(SmartUnite, AUniteThatMakesNoBodyIsReportedAsFailed) {
    const tag_t first = block(Point3d(0, 0, 0), 10, 10, 10)->Tag();
    const tag_t second = block(Point3d(10, 0, 0), 10, 10, 10)->Tag();
    nxhost::injectFault("BooleanBuilder::Commit", nxhost::FaultKind::NothingMade);
    nxhost::user().select("bodySelect0", {"body:0", "body:1"}).ok().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"Unite failed for the body " + std::to_string(first) + " and " + std::to_string(second)});
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_EQ(bodyTags(), (std::vector<tag_t>{first, second}));
    EXPECT_EQ(featureCount("UNITE"), 0);
    EXPECT_EQ(closedBy(), "Cancel") << "the failed unite keeps the dialog open";
}

// A pair whose box cannot be read is not taken to be apart: it is measured, and touching bodies unite.
TEST_F(SmartUnite, APairWhoseBoxCannotBeReadIsMeasured) {
    const tag_t first = block(Point3d(0, 0, 0), 10, 10, 10)->Tag();
    block(Point3d(10, 0, 0), 10, 10, 10);
    nxhost::injectFault("UF_MODL_ask_bounding_box", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed);
    nxhost::user().select("bodySelect0", {"body:0", "body:1"}).ok();
    press(kButton);
    EXPECT_EQ(bodyTags(), std::vector<tag_t>{first}) << transcript();
    EXPECT_EQ(featureCount("UNITE"), 1);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(closedBy(), "OK");
}

TEST_F(SmartUnite, TheHelpMapIsLoadedAndTheContextComesAndGoesWithTheDialog) {
    const std::string load = "load C:/NXDev/helpDoc/ContextHelpMap.map " + std::to_string(UF_err_file_not_found);
    struct Case {
        const char* name;
        std::function<void()> play;
        Texts steps;
    };
    const Case cases[] = {
        {"OK", [] { nxhost::user().select("bodySelect0", {"body:0", "body:1"}).ok(); },
         {load, "push contexthelp_smartUnite 0", "pop contexthelp_smartUnite 0"}},
        {"Cancel", [] { nxhost::user().cancel(); }, {load, "push contexthelp_smartUnite 0", "pop contexthelp_smartUnite 0"}},
        {"Close", [] { nxhost::user().close(); }, {load, "push contexthelp_smartUnite 0", "pop contexthelp_smartUnite 0"}},
        // One push, one pop: a second Apply leaves the contexts of others alone.
        {"Apply twice, then Cancel",
         [] { nxhost::user().select("bodySelect0", {"body:0", "body:1"}).apply().apply().cancel(); },
         {load, "push contexthelp_smartUnite 0", "pop contexthelp_smartUnite 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        block(Point3d(0, 0, 0), 10, 10, 10);
        block(Point3d(20, 0, 0), 10, 10, 10);
        {
            nxhost::testing::UfSession uf;
            ASSERT_EQ(UF_HELP_push_context("outer"), 0);
        }
        c.play();
        press(kButton);
        Texts steps = helpSteps();
        ASSERT_FALSE(steps.empty());
        steps.erase(steps.begin());  // the test's own push
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(nxhost::helpContexts(), Texts{"outer"}) << "the stack is as it was before the command";
    }
}

}  // namespace

namespace {

// Boxes apart and a corner of one body on the other decide a pair without measuring; only a pair
// neither decides is measured. A failing measurement shows which pairs were measured.
TEST_F(SmartUnite, OnlyPairsThatBoxesAndCornersCannotDecideAreMeasured) {
    const struct {
        const char* name;
        std::vector<std::array<double, 6>> blocks;  // corner, then size
        std::size_t bodiesAfter;
        bool measured;
    } cases[] = {
        {"a row of touching blocks", {{0, 0, 0, 10, 10, 10}, {10, 0, 0, 10, 10, 10}, {20, 0, 0, 10, 10, 10}}, 1, false},
        {"a small block standing on a large one", {{0, 0, 0, 100, 100, 10}, {40, 40, 10, 5, 5, 5}}, 1, false},
        {"a block inside another", {{0, 0, 0, 100, 100, 100}, {40, 40, 40, 5, 5, 5}}, 1, false},
        {"blocks far apart", {{0, 0, 0, 10, 10, 10}, {50, 0, 0, 10, 10, 10}, {0, 50, 50, 10, 10, 10}}, 3, false},
        {"two bars crossing, no corner on the other", {{0, 45, 0, 100, 10, 10}, {45, 0, 10, 10, 100, 10}}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openNewPart();
        std::vector<std::string> picks;
        for (const auto& b : c.blocks) {
            block(Point3d(b[0], b[1], b[2]), b[3], b[4], b[5]);
            picks.push_back("body:" + std::to_string(picks.size()));
        }
        nxhost::injectFault("Measurement::GetMinimumDistance", nxhost::FaultKind::StandardException);
        nxhost::user().select("bodySelect0", picks).ok();
        if (c.measured) nxhost::user().cancel();
        press(kButton);
        if (c.measured) {
            ASSERT_EQ(boxes().size(), 1u) << transcript();
            EXPECT_EQ(boxes()[0].text, "injected fault in Measurement::GetMinimumDistance");
            // Measured again, without the fault, the bars touch.
            nxhost::resetSession();
            openNewPart();
            for (const auto& b : c.blocks) block(Point3d(b[0], b[1], b[2]), b[3], b[4], b[5]);
            nxhost::user().select("bodySelect0", picks).ok();
            press(kButton);
        }
        EXPECT_TRUE(boxes().empty()) << transcript();
        EXPECT_EQ(bodies().size(), c.bodiesAfter);
        EXPECT_EQ(closedBy(), "OK");
    }
}

}  // namespace
