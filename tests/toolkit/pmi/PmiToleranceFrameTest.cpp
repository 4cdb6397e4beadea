// The PMI feature control frame: the table of the chosen characteristic, a clicked value, the frame
// OK places as PMI (leader, plane, associated objects, row and datums) that the PMI information
// command lists as a frame, the refusal of a user-defined plane without coordinate system, the
// blocks following their toggles and the plane, and a failed commit that leaves nothing.
#include <string>
#include <vector>

#include "../entry/ToolkitTest.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/PointCollection.hxx"
#include "TestGeometry.hxx"
#include "nxhost/FeatureControlFrames.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace {

using Texts = std::vector<std::string>;
constexpr const char* kButton = "MBD_TOL_BTN";

class PmiToleranceFrameTest : public zentrik::testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        openNewPart();
        // A block to associate the frame with and an arc its leader points to.
        nxhost::testing::block(NXOpen::Point3d(0, 0, 0), 100, 50, 20);
        nxhost::testing::arc(NXOpen::Point3d(150, 0, 0), 10, 0, 3);
    }
    static nxhost::ScriptedUser& user() { return nxhost::user(); }
    static std::vector<nxhost::DraftingFrame> frames() { return nxhost::pmiFramesOf(nxhost::testing::workPart()); }
    static Texts events(nxhost::EventKind kind) {
        Texts texts;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(kind)) texts.push_back(event.text);
        return texts;
    }
    // The property as each "show" of the block saw it, in order.
    static Texts looks(const std::string& block, const std::string& property) {
        Texts seen;
        for (const nxhost::ShownBlock& shown : nxhost::shownBlocks())
            if (shown.id == block) {
                const auto found = shown.properties.find(property);
                seen.push_back(found == shown.properties.end() || found->second.empty() ? "" : found->second.front());
            }
        return seen;
    }
};

TEST_F(PmiToleranceFrameTest, AClickedFlatnessValueGoesIntoAPmiFrameThatTheInformationCommandLists) {
    user()
        .set("enumTType", "1")
        .treeClick("tree_controlTable", "#1", 7)
        .add({"show", {"stringTValue"}})
        .set("enumAddPre", "1")
        .set("enumAddPost", "2")
        .set("stringDatum1", "A")
        .set("toggleProjected1", "true")
        .set("stringDatum2", "B")
        .set("enumPost2", "2")
        .set("stringDatum3", "C")
        .set("stringText3", "ext")
        .select("selectionStart", {"arc:0"})
        .select("selectionAssociate", {"face:0", "face:1"})
        .set("specifyCursorLocation", Texts{"50", "25", "40"})
        .set("enumPlane", "2")
        .ok();
    press(kButton);
    EXPECT_EQ(closedBy(), "OK") << transcript();
    EXPECT_EQ(looks("stringTValue", "Value"), Texts{"0.005"});
    const auto made = frames();
    ASSERT_EQ(made.size(), 1u) << transcript();
    EXPECT_EQ(made[0].characteristic, 1);
    EXPECT_EQ(made[0].text, Texts{"<My Feature Control Frame>"});
    const nxhost::FrameValues& values = made[0].values;
    EXPECT_EQ(values.anchor, 4);
    EXPECT_EQ(values.planeMethod, 2);
    EXPECT_FALSE(values.userPlane.has_value());
    EXPECT_EQ(values.origin, (std::array<double, 3>{50, 25, 40}));
    EXPECT_EQ(values.associatedObjects.size(), 2u);
    ASSERT_EQ(values.leaders.size(), 1u);
    EXPECT_FALSE(values.leaders[0].terminator.empty());
    EXPECT_EQ(values.leaders[0].arrowhead, 3);
    EXPECT_EQ(values.leaders[0].verticalAttachment, 1);
    EXPECT_EQ(values.leaders[0].stubSide, 2);
    EXPECT_EQ(values.row.toleranceValue, "0.005");
    EXPECT_EQ(values.row.zoneShape, 2) << "the dialog's diameter is the host's 2";
    EXPECT_EQ(values.row.materialModifier, 2);
    EXPECT_FALSE(values.row.projected) << "the primary datum's projection is the datum's own";
    const Texts letters = {values.row.datums[0].letter, values.row.datums[1].letter, values.row.datums[2].letter};
    EXPECT_EQ(letters, (Texts{"A", "B", "C"}));
    EXPECT_TRUE(values.row.datums[0].projected);
    EXPECT_EQ(values.row.datums[1].materialCondition, 2);
    EXPECT_EQ(values.row.datums[2].extendedText, "ext");
    EXPECT_EQ(events(nxhost::EventKind::UndoMark), (Texts{"Create PMI Tolerance", "MBD Tolerance Frame"}));
    EXPECT_EQ(events(nxhost::EventKind::UndoMarkRenamed), (Texts{"create PMI Tolerance", "Feature Control Frame"}));
    EXPECT_EQ(events(nxhost::EventKind::UndoMarkVisibility), Texts{"Feature Control Frame"});
    EXPECT_EQ(events(nxhost::EventKind::UndoMarkDeleted), Texts{"MBD Tolerance Frame"});
    EXPECT_TRUE(messages().empty()) << transcript();

    user().add({"show", {"tree_controlInfor"}}).close();
    press("ZENTRIK_PMIINFOR_BTN");
    const nxhost::ShownBlock table = lastLookAt("tree_controlInfor");
    ASSERT_EQ(table.nodes.size(), 1u);
    const Texts& cells = table.nodes[0].cells;
    ASSERT_GE(cells.size(), 11u);
    EXPECT_EQ(cells[4], "形位公差");
    EXPECT_EQ(cells[5], "平面度");
    EXPECT_EQ(cells[10], "单选框");
}

TEST_F(PmiToleranceFrameTest, AUserDefinedPlaneWithoutCoordinateSystemIsRefusedBeforeAnythingIsMade) {
    user()
        .set("stringTValue", "0.01")
        .set("enumPlane", "4")
        .ok()
        .set("coord_system0", Texts{"10,20,30", "0,1,0", "-1,0,0"})
        .ok();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"请指定坐标系"});
    EXPECT_EQ(closedBy(), "OK") << "the second OK, with the coordinate system, closes the dialog";
    EXPECT_EQ(events(nxhost::EventKind::UndoMark).front(), "Create PMI Tolerance") << "no mark for the refused OK";
    EXPECT_EQ(events(nxhost::EventKind::UndoMark).size(), 2u);
    const auto made = frames();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].values.planeMethod, 4);
    ASSERT_TRUE(made[0].values.userPlane.has_value());
    const std::array<double, 12>& plane = *made[0].values.userPlane;
    EXPECT_EQ((std::array<double, 6>{plane[0], plane[1], plane[2], plane[3], plane[4], plane[5]}),
              (std::array<double, 6>{10, 20, 30, 0, 1, 0}));
    EXPECT_EQ(made[0].values.row.toleranceValue, "0.01");
}

TEST_F(PmiToleranceFrameTest, OkWithoutAToleranceValueIsRefusedBeforeAnythingIsMade) {
    user().set("stringTValue", " ").ok().set("stringTValue", "0.03").ok();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"请输入公差值"});
    EXPECT_EQ(closedBy(), "OK") << "the second OK, with a value, closes the dialog";
    EXPECT_EQ(events(nxhost::EventKind::UndoMark).front(), "Create PMI Tolerance") << "no mark for the refused OK";
    EXPECT_EQ(events(nxhost::EventKind::UndoMark).size(), 2u);
    const auto made = frames();
    ASSERT_EQ(made.size(), 1u) << transcript();
    EXPECT_EQ(made[0].values.row.toleranceValue, "0.03");
}

TEST_F(PmiToleranceFrameTest, NothingSelectedGivesALeaderToNothingAndNoAssociatedObject) {
    user().set("stringTValue", "0.02").ok();
    press(kButton);
    const auto made = frames();
    ASSERT_EQ(made.size(), 1u) << transcript();
    ASSERT_EQ(made[0].values.leaders.size(), 1u);
    EXPECT_TRUE(made[0].values.leaders[0].terminator.empty());
    EXPECT_TRUE(made[0].values.associatedObjects.empty());
    EXPECT_EQ(made[0].values.planeMethod, 0);
}

TEST_F(PmiToleranceFrameTest, ValueFieldsFollowTheirTogglesAndTheCoordinateSystemThePlane) {
    const Texts watched = {"stringProjectValue", "stringUValue", "stringMax"};
    auto lookAtAll = [&] {
        for (const std::string& block : watched) user().add({"show", {block}});
        user().add({"show", {"coord_system0"}});
    };
    lookAtAll();
    user().set("toggleProject", "true").set("toggleCircleU", "true").set("togglemax", "true").set("enumPlane", "4");
    lookAtAll();
    user().set("toggleCircleU", "false").set("enumPlane", "3");
    lookAtAll();
    user().add({"show", {"tree_controlTable"}}).cancel();
    press(kButton);
    EXPECT_EQ(looks("stringProjectValue", "Enable"), (Texts{"false", "true", "true"}));
    EXPECT_EQ(looks("stringUValue", "Enable"), (Texts{"false", "true", "false"}));
    EXPECT_EQ(looks("stringMax", "Enable"), (Texts{"false", "true", "true"}));
    EXPECT_EQ(looks("coord_system0", "Show"), (Texts{"false", "true", "false"}));
    const nxhost::ShownBlock table = lastLookAt("tree_controlTable");
    ASSERT_EQ(table.columns.size(), 14u);
    EXPECT_EQ(table.columns[0].width, 140);
    EXPECT_EQ(table.columns[1].width, 68);
    EXPECT_EQ(table.columns[0].title, "主参数L/mm") << "straightness shows its table at first";
    EXPECT_TRUE(frames().empty());
}

TEST_F(PmiToleranceFrameTest, AFramePlacedOutsideTheModellingRangeIsRefusedAndMakesNothing) {
    // Each refused OK leaves the dialog open for the next place.
    user().set("stringTValue", "0.01");
    for (const char* x : {"1000001", "1e308"}) user().set("specifyCursorLocation", Texts{x, "25", "40"}).ok();
    user().cancel();
    press(kButton);
    const std::string refusal = "Block Styler: The feature control frame's origin lies outside the modelling range of ±1000000 mm";
    EXPECT_EQ(boxTexts(), (Texts{refusal, refusal})) << transcript();
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(events(nxhost::EventKind::UndoneToMark), (Texts{"create PMI Tolerance", "create PMI Tolerance"}));
}

TEST_F(PmiToleranceFrameTest, AFailedCommitIsUndoneAndLeavesTheDialogOpen) {
    allowHostErrors();
    nxhost::injectFault("PmiFeatureControlFrameBuilder::Commit", nxhost::FaultKind::StandardException);
    user().set("stringTValue", "0.01").ok().cancel();
    press(kButton);
    ASSERT_EQ(boxTexts().size(), 1u) << transcript();
    EXPECT_EQ(boxTexts().front().rfind("Block Styler: ", 0), 0u) << boxTexts().front();
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(events(nxhost::EventKind::UndoneToMark), Texts{"create PMI Tolerance"});
    EXPECT_EQ(events(nxhost::EventKind::UndoMarkDeleted), (Texts{"MBD Tolerance Frame", "create PMI Tolerance"}));
}

}  // namespace
