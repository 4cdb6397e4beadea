// Tool-change numbers on the operations selected in the operation navigator: each kind through its
// own builder, kinds without one named, refusals and host failures.
#include "CamPluginTest.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/CamSession.hxx"
#include "nxhost/CamSetup.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using camtest::CamPluginTest;
using nxhost::FaultKind;
using Names = std::vector<std::string>;

// Expected when the selection holds no operation at all, either nothing or only program groups, as
// the refusal cases show.
constexpr const char* kSelectOperations = "请选择加工操作进行";
// Prefix of the message that names operations whose kind has no builder; the names follow it
// directly, as in the prefix followed by GENERIC_MOTION.
constexpr const char* kLeftUnchanged = "以下加工操作的类型不能设置换刀号，未作修改：";

// In the sample CAVITY_MILL starts with tool number 1 and adjust register 1, and ZLEVEL_PROFILE,
// CONTOUR_AREA and GENERIC_MOTION start with 0 and 0; the tests tell edited operations from
// untouched ones by these values.
class EditToolChangeTest : public CamPluginTest {
protected:
    void SetUp() override {
        CamPluginTest::SetUp();
        openSampleInManufacturing();
    }

    // Selects the nodes while the dialog is open, sets the two numbers and presses OK (and Cancel
    // when OK is refused, which keeps the dialog open).
    void setToolChange(const Names& selected, int number, int adjustRegister, bool refused = false) {
        // The actions are queued and replayed once the button opens the dialog; an empty list
        // queues a navigator clear, which is how the nothing-selected case is reached.
        nxhost::user().add(selected.empty() ? nxhost::UserAction{"navigator", {"clear"}} : nxhost::navigatorSelectAction(selected));
        nxhost::user().set("integerNumber", std::to_string(number)).set("integeradust", std::to_string(adjustRegister)).ok();
        // A refused OK leaves the dialog open, so a Cancel is queued after it to close it, and
        // closedBy() then reports Cancel.
        if (refused) nxhost::user().cancel();
        press("ZENTRIK_EDITTOOLCHANGE_BTN");
    }

    // The kind loop relies on this dropping faults armed in the previous round: the ZLevelMilling
    // round arms the ZlevelMilling creator, and the next round needs that creator to work.
    void restart() {
        nxhost::resetSession();
        openSampleInManufacturing();
    }

    // The operation's line of nxhost info without its indent, empty when there is none.
    static std::string operationLine(const std::string& name) {
        for (const std::string& line : programOrder()) {
            const std::string text = line.substr(line.find_first_not_of(' '));
            // Matching the name plus " (" keeps OP from matching a line such as OP2: for
            // CAVITY_MILL the first 13 characters must be "CAVITY_MILL (" exactly.
            if (text.compare(0, name.size() + 2, name + " (") == 0) return text;
        }
        return "";
    }
    static void addOperation(const std::string& kind, const std::string& name) {
        // Lets a test use kinds the sample lacks by adding one to the work part's CAM setup.
        nxhost::addCamOperation(*nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work()), kind, "A9", name);
    }
};

TEST_F(EditToolChangeTest, SelectedOperationsGetTheNumbersAndOtherKindsAreNamed) {
    // A group and an operation of a kind without builder among them.
    setToolChange({"CAVITY7", "GENERIC_MOTION", "DRILLING", "CAVITY_MILL", "FACE_MILLING"}, 5, 5);
    EXPECT_EQ(closedBy(), "OK");
    // Only GENERIC_MOTION is named: the group CAVITY7 is skipped without a message, and the dialog
    // still closes with OK because editable operations were selected.
    EXPECT_EQ(messages(), Names{std::string(kLeftUnchanged) + "GENERIC_MOTION"});
    EXPECT_EQ(operationLine("CAVITY_MILL"), "CAVITY_MILL (CavityMilling, tool number 5, adjust register 5)");
    EXPECT_EQ(operationLine("FACE_MILLING"), "FACE_MILLING (FaceMilling, tool number 5, adjust register 5)");
    EXPECT_EQ(operationLine("DRILLING"), "DRILLING (HoleDrilling, tool number 5, adjust register 5)");
    EXPECT_EQ(operationLine("GENERIC_MOTION"), "GENERIC_MOTION (GenericMotionControl, tool number 0, adjust register 0)");
    EXPECT_EQ(operationLine("ZLEVEL_PROFILE"), "ZLEVEL_PROFILE (ZLevelMilling, tool number 0, adjust register 0)")
        << "operations not selected are left alone";
}

TEST_F(EditToolChangeTest, ValuesAreWrittenAsTheyAre) {
    // CAVITY_MILL calls tool 1 with register 1 in the sample.
    setToolChange({"CAVITY_MILL", "CONTOUR_AREA"}, 0, 0);
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(messages().empty()) << transcript();
    // Zero is written like any other value rather than read as no change.
    EXPECT_EQ(operationLine("CAVITY_MILL"), "CAVITY_MILL (CavityMilling, tool number 0, adjust register 0)");

    restart();
    // The two numbers are not tied to each other: register 112 is written beside tool 12.
    setToolChange({"CAVITY_MILL"}, 12, 112);
    EXPECT_EQ(operationLine("CAVITY_MILL"), "CAVITY_MILL (CavityMilling, tool number 12, adjust register 112)");
}

TEST_F(EditToolChangeTest, EachKindIsEditedThroughItsOwnBuilder) {
    // The builder that edits each kind: a fault armed in it stops the command for that kind only.
    // A variable Z-level operation is a Z-level operation too and gets the earlier row's builder.
    const struct {
        // The kind is the operation kind added; the builder is the name part of the
        // OperationCollection creator expected to edit it, spelled ZlevelMilling for the Z-level
        // kinds.
        const char* kind;
        const char* builder;
    } cases[] = {
        {"CavityMilling", "CavityMilling"},   {"FaceMilling", "FaceMilling"},
        {"PlanarMilling", "PlanarMilling"},   {"ZLevelMilling", "ZlevelMilling"},
        {"VariableZLevelMilling", "ZlevelMilling"}, {"SurfaceContour", "SurfaceContour"},
        {"FeatureMilling", "FeatureMilling"}, {"PlungeMilling", "PlungeMilling"},
        {"HoleMaking", "HoleMaking"},         {"HoleDrilling", "HoleDrilling"},
        {"ChamferMilling", "ChamferMilling"}, {"CylinderMilling", "CylinderMilling"},
        {"LatheMachineControl", "LatheMachineControl"}, {"ThreadMilling", "ThreadMilling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each round runs twice on a fresh session: once clean, expecting 7 and 8 written, and
        // once with the creator faulted.
        restart();
        addOperation(c.kind, "OP");
        setToolChange({"OP"}, 7, 8);
        EXPECT_EQ(closedBy(), "OK");
        EXPECT_TRUE(messages().empty()) << transcript();
        EXPECT_EQ(operationLine("OP"), std::string("OP (") + c.kind + ", tool number 7, adjust register 8)");

        restart();
        addOperation(c.kind, "OP");
        const std::string creator = std::string("OperationCollection::Create") + c.builder + "Builder";
        nxhost::injectFault(creator, FaultKind::HostException, 1005);
        // The fault makes the command fail, so OK is refused and a Cancel is needed; the box
        // carries the fault text and the operation keeps 0 and 0.
        setToolChange({"OP"}, 7, 8, true);
        EXPECT_EQ(boxTexts(), Names{"Block Styler: injected fault in " + creator});
        EXPECT_EQ(operationLine("OP"), std::string("OP (") + c.kind + ", tool number 0, adjust register 0)");
    }

    // The variable Z-level builder is never asked for.
    restart();
    addOperation("VariableZLevelMilling", "OP");
    // A fault here would have stopped the command; the 7 and 8 written below show it did not.
    nxhost::injectFault("OperationCollection::CreateVazlMillingBuilder", FaultKind::HostException, 1005);
    setToolChange({"OP"}, 7, 8);
    EXPECT_EQ(operationLine("OP"), "OP (VariableZLevelMilling, tool number 7, adjust register 8)");
    // No restart follows, so the armed fault is cleared by hand.
    nxhost::clearFaults();
}

TEST_F(EditToolChangeTest, NoOperationSelectedIsRefused) {
    const struct {
        const char* name;
        Names selected;
        const char* message;
    } cases[] = {
        {"nothing selected", {}, kSelectOperations},
        {"only program groups", {"PROGRAM", "CAVITY7"}, kSelectOperations},
        {"only kinds without builder", {"GENERIC_MOTION"}, "以下加工操作的类型不能设置换刀号，未作修改：GENERIC_MOTION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Each case gets a fresh sample, and the program order is compared before and after to
        // show a refusal writes nothing.
        const Names before = programOrder();
        setToolChange(c.selected, 5, 5, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(programOrder(), before);
    }
}

TEST_F(EditToolChangeTest, AFailedCommitStopsTheRestAndKeepsWhatWasCommitted) {
    // Armed so that, as the expectations below show, the first operation commits and the second
    // commit fails.
    nxhost::injectFault("OperationBuilder::Commit", FaultKind::HostException, 1005, 1);
    // Operations are committed one at a time in selection order, so CAVITY_MILL keeps 5 and 6
    // while those after the failure keep 0 and 0.
    setToolChange({"CAVITY_MILL", "ZLEVEL_PROFILE", "CONTOUR_AREA"}, 5, 6, true);
    EXPECT_EQ(boxTexts(), Names{"Block Styler: injected fault in OperationBuilder::Commit"});
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_EQ(operationLine("CAVITY_MILL"), "CAVITY_MILL (CavityMilling, tool number 5, adjust register 6)");
    EXPECT_EQ(operationLine("ZLEVEL_PROFILE"), "ZLEVEL_PROFILE (ZLevelMilling, tool number 0, adjust register 0)");
    EXPECT_EQ(operationLine("CONTOUR_AREA"), "CONTOUR_AREA (SurfaceContour, tool number 0, adjust register 0)");
}

TEST_F(EditToolChangeTest, TheNavigatorsFailureIsAnsweredWithoutAMessage) {
    // The navigator's selection query reports an error status; the command then closes on Cancel
    // and CAVITY_MILL keeps the sample's 1 and 1.
    nxhost::injectFault("UF_UI_ONT_ask_selected_nodes", FaultKind::ErrorStatus, 1005);
    setToolChange({"CAVITY_MILL"}, 5, 5, true);
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_EQ(operationLine("CAVITY_MILL"), "CAVITY_MILL (CavityMilling, tool number 1, adjust register 1)");
}

}  // namespace
