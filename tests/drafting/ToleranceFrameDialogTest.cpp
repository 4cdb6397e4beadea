// The drafting feature control frame on the sample drawing: the table of the chosen
// characteristic, a clicked value, the frame OK places, and the refusals that place nothing.
#include <string>
#include <vector>

#include "FitToleranceDialogTest.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/DraftingViews.hxx"
#include "nxhost/FeatureControlFrames.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace {

// The frame dialog's button, which differs from the fit dialog's kButton.
constexpr const char* kFrameButton = "DMT_TOL_BTN";

class ToleranceFrameDialogTest : public fittest::FitToleranceDialogTest {
protected:
    static std::vector<nxhost::DraftingFrame> frames() {
        // Reads the frames of whichever part is the work part at that moment, so call it after
        // press.
        return nxhost::draftingFramesOf(*NXOpen::Session::GetSession()->Parts()->Work());
    }
    static std::vector<std::string> undoMarks(nxhost::EventKind kind) {
        // The text of every host event of that kind, in the order the events were recorded.
        std::vector<std::string> names;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(kind)) names.push_back(event.text);
        return names;
    }
};

TEST_F(ToleranceFrameDialogTest, AClickedFlatnessValueGoesIntoTheFramePlacedAtTheDimension) {
    // The whole script is queued before press runs it: characteristic 1, a click on row "#1"
    // column 7 of the table, the datums, the leader on D30 and the origin 50, 60, 0.
    user()
        .set("enumTType", "1")
        .treeClick("tree_controlTable", "#1", 7)
        .set("enumAddPre", "1")
        .set("enumAddPost", "2")
        .set("stringDatum1", "A")
        .set("toggleProjected1", "true")
        .set("stringDatum2", "B")
        .set("enumPost2", "2")
        .set("stringDatum3", "C")
        .set("stringText3", "ext")
        .select("selectionStart", {"D30"})
        .set("specifyCursorLocation", std::vector<std::string>{"50", "60", "0"});
    // Queued after the click, so the look records the value the click filled in.
    show({"stringTValue", "tree_controlTable"});
    user().ok();
    press(kFrameButton);
    EXPECT_EQ(closedBy(), "OK") << transcript();
    EXPECT_EQ(shown("stringTValue", "Value"), "0.005");
    const auto made = frames();
    ASSERT_EQ(made.size(), 1u) << transcript();
    EXPECT_EQ(made[0].characteristic, 1);
    EXPECT_EQ(made[0].text, std::vector<std::string>{"<My Feature Control Frame>"});
    const nxhost::FrameValues& values = made[0].values;
    EXPECT_EQ(values.origin, (std::array<double, 3>{50, 60, 0}));
    EXPECT_EQ(values.row.toleranceValue, "0.005");
    EXPECT_EQ(values.row.zoneShape, 2) << "the dialog's diameter is the host's 2";
    EXPECT_EQ(values.row.materialModifier, 2);
    EXPECT_FALSE(values.row.projected) << "the primary datum's projection is the datum's own";
    EXPECT_EQ(values.row.datums[0].letter, "A");
    EXPECT_TRUE(values.row.datums[0].projected);
    EXPECT_EQ(values.row.datums[1].letter, "B");
    EXPECT_EQ(values.row.datums[1].materialCondition, 2);
    EXPECT_EQ(values.row.datums[2].letter, "C");
    EXPECT_EQ(values.row.datums[2].extendedText, "ext");
    ASSERT_EQ(values.leaders.size(), 1u);
    EXPECT_EQ(values.leaders[0].terminator, "D30");
    // Two undo marks are set, the dialog's mark is renamed to the frame's, and nothing is undone.
    EXPECT_EQ(undoMarks(nxhost::EventKind::UndoMark), (std::vector<std::string>{"Start", "Feature Control Frame"}));
    EXPECT_EQ(undoMarks(nxhost::EventKind::UndoMarkRenamed),
              (std::vector<std::string>{"Feature Control Frame Dialog", "Feature Control Frame"}));
    EXPECT_EQ(undoMarks(nxhost::EventKind::UndoMarkVisibility), std::vector<std::string>{"Feature Control Frame"});
    EXPECT_TRUE(undoMarks(nxhost::EventKind::UndoneToMark).empty());
    EXPECT_TRUE(messages().empty()) << transcript();
}

TEST_F(ToleranceFrameDialogTest, TheRowLabelAndAnEmptyCellKeepTheTypedValue) {
    // A configuration table with a header and one size band that has a value only under column 1.
    const std::string shortTable = "size,1,2\nup to 3,25\n";
    install().write("configurations/SP_tolerance/zxd_pmd.csv", shortTable);
    // Column 0 is the band's label and column 2 has no value under it, so both keep the typed 0.3,
    // while column 1 gives 25 shown as 0.025. Each show follows one click, so occurrences 0, 1 and
    // 2 match the three clicks.
    user().set("stringTValue", "0.3").treeClick("tree_controlTable", "#1", 0);
    show({"stringTValue"});
    user().treeClick("tree_controlTable", "#1", 2);
    show({"stringTValue"});
    user().treeClick("tree_controlTable", "#1", 1);
    show({"stringTValue", "tree_controlTable"});
    user().cancel();
    press(kFrameButton);
    EXPECT_EQ(shown("stringTValue", "Value", 0), "0.3");
    EXPECT_EQ(shown("stringTValue", "Value", 1), "0.3");
    EXPECT_EQ(shown("stringTValue", "Value", 2), "0.025");
    EXPECT_TRUE(frames().empty());
}

TEST_F(ToleranceFrameDialogTest, OkWithoutALeaderObjectIsRefusedAndPlacesNothing) {
    // The refused OK leaves the dialog open, so the queued cancel closes it.
    user().set("stringTValue", "0.01").ok().cancel();
    press(kFrameButton);
    EXPECT_EQ(messages(), std::vector<std::string>{"请选择引线指向的对象"});
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(undoMarks(nxhost::EventKind::UndoMark).empty());
}

TEST_F(ToleranceFrameDialogTest, OkWithoutAToleranceValueIsRefusedAndPlacesNothing) {
    // An empty value and values made only of blanks are all refused, each in a fresh session so
    // that earlier cases leave nothing behind.
    for (const char* value : {"", "  ", "\t"}) {
        SCOPED_TRACE(std::string("value \"") + value + "\"");
        reopenSample();
        user().set("stringTValue", value).select("selectionStart", {"D30"}).ok().cancel();
        press(kFrameButton);
        EXPECT_EQ(messages(), std::vector<std::string>{"请输入公差值"});
        EXPECT_EQ(closedBy(), "Cancel") << "the refused OK leaves the dialog open";
        EXPECT_TRUE(frames().empty());
        EXPECT_TRUE(undoMarks(nxhost::EventKind::UndoMark).empty());
    }
}

TEST_F(ToleranceFrameDialogTest, AFailedCommitLeavesNoFrameAndNoUndoStep) {
    allowHostErrors();
    // When commit throws, the dialog shows one Block Styler box, undoes to the dialog's mark and
    // deletes both marks.
    nxhost::injectFault("DraftingFeatureControlFrameBuilder::Commit", nxhost::FaultKind::StandardException);
    user().set("stringTValue", "0.01").select("selectionStart", {"D30"}).ok().cancel();
    press(kFrameButton);
    EXPECT_EQ(boxTexts().size(), 1u) << transcript();
    EXPECT_EQ(boxTexts().front().rfind("Block Styler: ", 0), 0u) << boxTexts().front();
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(undoMarks(nxhost::EventKind::UndoneToMark), std::vector<std::string>{"Feature Control Frame Dialog"});
    EXPECT_EQ(undoMarks(nxhost::EventKind::UndoMarkDeleted),
              (std::vector<std::string>{"Feature Control Frame", "Feature Control Frame Dialog"}));
}

TEST_F(ToleranceFrameDialogTest, AFramePlacedOutsideTheModellingRangeIsRefusedAndPlacesNothing) {
    // 1000001 lies just past the range of ±1000000 mm, and 1e308 lies far past it; both are
    // refused before anything changes in the part.
    for (const char* x : {"1000001", "1e308"}) {
        SCOPED_TRACE(std::string("x = ") + x);
        reopenSample();
        user()
            .set("stringTValue", "0.01")
            .select("selectionStart", {"D30"})
            .set("specifyCursorLocation", std::vector<std::string>{x, "90", "0"})
            .ok()
            .cancel();
        press(kFrameButton);
        EXPECT_EQ(boxTexts(),
                  std::vector<std::string>{"Block Styler: The feature control frame's origin lies outside the modelling range of ±1000000 mm"})
            << transcript();
        EXPECT_EQ(closedBy(), "Cancel") << "the refused OK leaves the dialog open";
        EXPECT_TRUE(frames().empty());
        EXPECT_EQ(undoMarks(nxhost::EventKind::UndoneToMark), std::vector<std::string>{"Feature Control Frame Dialog"});
        EXPECT_FALSE(NXOpen::Session::GetSession()->Parts()->Work()->IsModified());
    }
}

// Fourteen columns 65 wide; the first, holding the size bands, is widened to 140 when filled.
TEST_F(ToleranceFrameDialogTest, TheTableHasItsColumnWidths) {
    // Queued before the cancel, so the table is looked at with its columns in place.
    show({"tree_controlTable"});
    user().cancel();
    press(kFrameButton);
    const std::vector<nxhost::ShownTreeColumn> columns = lastLookAt("tree_controlTable").columns;
    ASSERT_EQ(columns.size(), 14u);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].id, static_cast<int>(i));
        EXPECT_EQ(columns[i].width, i == 0 ? 140 : 65) << "column " << i;
    }
}

TEST_F(ToleranceFrameDialogTest, EachValueFieldFollowsItsToggle) {
    const char* fields[] = {"stringProjectValue", "stringUValue", "stringMax"};
    // Each call queues one look at each of the three fields, giving occurrences 0, 1 and 2.
    auto showAll = [&] {
        for (const char* field : fields) user().add({"show", {field}});
    };
    showAll();
    user().set("toggleProject", "true").set("toggleCircleU", "true").set("togglemax", "true");
    // Once all three toggles are on, every field is enabled; turning only toggleCircleU off then
    // disables only stringUValue.
    showAll();
    user().set("toggleCircleU", "false");
    showAll();
    user().cancel();
    press(kFrameButton);
    for (const char* field : fields) {
        EXPECT_EQ(shown(field, "Enable", 0), "false") << field;
        EXPECT_EQ(shown(field, "Enable", 1), "true") << field;
    }
    EXPECT_EQ(shown("stringProjectValue", "Enable", 2), "true");
    EXPECT_EQ(shown("stringUValue", "Enable", 2), "false");
    EXPECT_EQ(shown("stringMax", "Enable", 2), "true");
}

// A leader picked on a curve of a drawing view lies in that view; a curve of no view, a dimension,
// or a curve whose view the host cannot name gets no view.
TEST_F(ToleranceFrameDialogTest, ALeaderOnACurveOfADrawingViewLiesInThatView) {
    NXOpen::Part& drawing = *NXOpen::Session::GetSession()->Parts()->Work();
    // C1 lies in the FRONT@1 view, while C2 is given an empty view name.
    nxhost::createDrawingView(drawing, "FRONT@1");
    nxhost::createDraftingCurve(drawing, "C1", {0, 0, 0}, {40, 0, 0}, "FRONT@1");
    nxhost::createDraftingCurve(drawing, "C2", {0, 10, 0}, {40, 10, 0}, "");
    struct Case {
        const char* picked;
        const char* fault;  // a procedural call that fails once
        const char* view;
    };
    const Case cases[] = {{"C1", "", "FRONT@1"},
                          {"C2", "", ""},
                          {"D30", "", ""},
                          {"C1", "uc6409", ""},
                          {"C1", "UF_VIEW_ask_tag_of_view_name", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picked) + " " + c.fault);
        // An empty fault string means the case runs with no failing call.
        if (*c.fault != '\0') nxhost::injectFault(c.fault, nxhost::FaultKind::ErrorStatus, 1);
        user().set("stringTValue", "0.01").select("selectionStart", {c.picked}).ok();
        press(kFrameButton);
        const auto made = frames();
        ASSERT_FALSE(made.empty()) << transcript();
        ASSERT_EQ(made.back().values.leaders.size(), 1u);
        EXPECT_EQ(made.back().values.leaders[0].terminator, c.picked);
        EXPECT_EQ(made.back().values.leaders[0].view, c.view);
    }
    // Each case places one frame in the same session, so there are five in all.
    EXPECT_EQ(frames().size(), std::size(cases));
}

}  // namespace
