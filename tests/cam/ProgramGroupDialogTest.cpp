// The program-group dialog: which fields each way shows, and the defaults it takes from the CAM
// preferences file.
#include <set>

#include "DialogDirs.hxx"
#include "ProgramGroupTest.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using camtest::ProgramGroupTest;
using Names = std::vector<std::string>;

// The text the command shows when the preferences file is missing. It is compared verbatim with
// messages(), so it must match the command's wording character for character.
constexpr const char* kNoPreferencesFile = "没有找打首选项设置文件,首选项功能此功能不可用!点击加工首选项，确定可以生成";

// An empty subclass, so these tests form their own suite while inheriting ProgramGroupTest's
// SetUp: the sample part, with preferences of master name PROGRAM and pattern 01~99.
class ProgramGroupDialogTest : public ProgramGroupTest {};

// Blocks hidden whatever the user chooses, and the create fields of the other ways.
const std::set<std::string> kAlwaysHidden = {"selectionEditProgram", "integerEditOrderNum"};
// The rename fields other than stringEditSingle. The opening layout and the one-name rename way
// hide exactly these three.
const std::set<std::string> kRenameFieldsButSingle = {"stringEditOrderMaster", "stringEditReplace", "stringEditFind"};
// The batch-create fields. Among the cases below, only enumCreateActions 1 leaves them visible.
const std::set<std::string> kBatchFields = {"stringCreateBatchMaster", "integerCreateBatchLL", "integerCreateBatchUL"};
// The parent-with-children fields. Among the cases below, only enumCreateActions 2 leaves them
// visible.
const std::set<std::string> kParentFields = {"stringCreateParentP", "stringCreateParentC", "integerCreateParentLL",
                                             "integerCreateParentUL"};

// Merges the given sets into one; duplicates collapse because the result is a std::set. For
// example, unite({opening, {"groupCreateActions"}}) is the opening hidden set plus one block.
std::set<std::string> unite(std::initializer_list<std::set<std::string>> sets) {
    std::set<std::string> all;
    for (const auto& part : sets) all.insert(part.begin(), part.end());
    return all;
}

// For each case, the session restarts, the choices are queued, and then a show of every block is
// queued. The hidden set is therefore read from the layout that the last choice left.
TEST_F(ProgramGroupDialogTest, EachWayShowsItsOwnFields) {
    // With no choices made, the dialog is in create-one-group: the rename group and every create
    // field except stringCreateSingle are hidden.
    const std::set<std::string> opening =
        unite({kAlwaysHidden, {"groupEditType"}, kRenameFieldsButSingle, kBatchFields, kParentFields});
    // choices are (block, value) pairs set in order; hidden is the exact set of block ids expected
    // to report Show=false.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> choices;
        std::set<std::string> hidden;
    } cases[] = {
        {"opening: create one group", {}, opening},
        {"batch", {{"enumCreateActions", "1"}},
         unite({kAlwaysHidden, {"groupEditType", "stringCreateSingle"}, kRenameFieldsButSingle, kParentFields})},
        {"parent with children", {{"enumCreateActions", "2"}},
         unite({kAlwaysHidden, {"groupEditType", "stringCreateSingle"}, kRenameFieldsButSingle, kBatchFields})},
        {"next number", {{"enumCreateActions", "3"}}, unite({opening, {"groupCreateActions"}})},
        {"rename to one name", {{"enumMode", "1"}},
         unite({kAlwaysHidden, {"groupCreateType"}, kRenameFieldsButSingle, kBatchFields, kParentFields})},
        {"find and replace", {{"enumMode", "1"}, {"enumEditType", "1"}},
         unite({kAlwaysHidden, {"groupCreateType", "stringEditSingle", "stringEditOrderMaster"}, kBatchFields, kParentFields})},
        {"master name and sequence", {{"enumMode", "1"}, {"enumEditType", "2"}},
         unite({kAlwaysHidden, {"groupCreateType", "stringEditSingle", "stringEditFind", "stringEditReplace"}, kBatchFields,
                kParentFields})},
        // Switching the mode lays out the first way of that mode, whatever the other way holds.
        {"batch, rename, create again", {{"enumCreateActions", "1"}, {"enumMode", "1"}, {"enumMode", "0"}}, opening},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The session restarts for each case so every layout is checked from the same freshly
        // opened sample, not after the previous case's dialog.
        nxhost::resetSession();
        openSampleInManufacturing();
        // The choices must be queued before showAllBlocks, so that the recorded shows come after
        // the final choice.
        for (const auto& [block, value] : c.choices) nxhost::user().set(block, value);
        showAllBlocks();
        // Cancel closes the dialog after the shows, so no group is created. The whole queue plays
        // out only when pressProgramGroups presses the button.
        nxhost::user().cancel();
        pressProgramGroups();
        std::set<std::string> hidden;
        // shownBlocks keeps the last event per block title, so each block counts once whatever it
        // reported earlier.
        for (const auto& [block, shown] : shownBlocks())
            if (!shown) hidden.insert(block);
        EXPECT_EQ(hidden, c.hidden);
        // Fails if any id in kProgramGroupBlocks produced no event, for instance a block the
        // layout no longer has.
        EXPECT_EQ(shownBlocks().size(), camtest::kProgramGroupBlocks.size());
        // The fixture's preferences file exists, so the missing-file message must not appear.
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

// The selection block is shown once after choosing rename mode and once after choosing the
// master-name-and-sequence way. Its SelectMode changes from 0 to 1 between the two shows, although
// the block stays in kAlwaysHidden.
TEST_F(ProgramGroupDialogTest, SequenceRenamingSetsTheSelectionToMultiple) {
    nxhost::user().set("enumMode", "1").add({"show", {"selectionEditProgram"}});
    nxhost::user().set("enumEditType", "2").add({"show", {"selectionEditProgram"}}).cancel();
    pressProgramGroups();
    auto shown = nxhost::eventsOf(nxhost::EventKind::BlockProperties);
    // Exactly one BlockProperties event is expected per queued show.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].text.find(" SelectMode=0"), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[1].text.find(" SelectMode=1"), std::string::npos) << shown[1].text;
}

// Every shown name field must report Value="ROUGH". OK with stringCreateSingle left at that
// default then creates one group named ROUGH.
TEST_F(ProgramGroupDialogTest, MasterNameFromThePreferencesFillsTheThreeNameFields) {
    writePreferences("ROUGH", "01~99");
    for (const char* block : {"stringEditOrderMaster", "stringCreateBatchMaster", "stringCreateSingle"})
        nxhost::user().add({"show", {block}});
    nxhost::user().ok();
    pressProgramGroups();
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::BlockProperties))
        EXPECT_NE(event.text.find(" Value=\"ROUGH\""), std::string::npos) << event.title << ": " << event.text;
    // New groups are added after the sample's five existing root members.
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB", "ROUGH"}));
}

// With an empty stored master name, the batch names come out as PROGRAM, numbered 1 and 2 at width
// 2.
TEST_F(ProgramGroupDialogTest, AnEmptyMasterNameKeepsTheLayoutsNames) {
    writePreferences("", "01~99");
    nxhost::user().set("enumCreateActions", "1").set("integerCreateBatchLL", "1").set("integerCreateBatchUL", "2").ok();
    pressProgramGroups();
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB", "PROGRAM01", "PROGRAM02"}));
}

// Only the four exact zero-padded patterns and 01~99 set the width; any other text, even the empty
// string, leaves it at 2. Example: 8 to 10 at width 3 gives OP008, OP009, OP010.
TEST_F(ProgramGroupDialogTest, TheStoredWidthPatternSetsTheNumberWidth) {
    const struct {
        const char* pattern;
        Names created;
    } cases[] = {
        {"001~999", {"OP008", "OP009", "OP010"}},
        {"0001~9999", {"OP0008", "OP0009", "OP0010"}},
        {"00001~99999", {"OP00008", "OP00009", "OP00010"}},
        {"01~99", {"OP08", "OP09", "OP10"}},
        // Anything else leaves the width at 2.
        {"1~99", {"OP08", "OP09", "OP10"}},
        {"01-99", {"OP08", "OP09", "OP10"}},
        {"", {"OP08", "OP09", "OP10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        nxhost::resetSession();
        openSampleInManufacturing();
        // The preferences are written after the restart, so the dialog reads this case's pattern.
        writePreferences("OP", c.pattern);
        nxhost::user().set("enumCreateActions", "1").set("integerCreateBatchLL", "8").set("integerCreateBatchUL", "10").ok();
        pressProgramGroups();
        Names expected = {"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB"};
        expected.insert(expected.end(), c.created.begin(), c.created.end());
        EXPECT_EQ(rootMembers(), expected);
        // An unmatched pattern produces no message; it only leaves the default width.
        EXPECT_TRUE(messages().empty());
    }
}

// With the file removed, the missing-file text appears twice, yet OK still works. The batch uses
// the defaults, PROGRAM at width 2, giving PROGRAM08 and PROGRAM09.
TEST_F(ProgramGroupDialogTest, WithoutAPreferencesFileTheDialogSaysSoTwiceAndKeepsItsDefaults) {
    install().remove("configurations/zentrikCamToolKitsPreferences.xml");
    nxhost::user().set("enumCreateActions", "1").set("integerCreateBatchLL", "8").set("integerCreateBatchUL", "9").ok();
    pressProgramGroups();
    EXPECT_EQ(messages(), (Names{kNoPreferencesFile, kNoPreferencesFile}));
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB", "PROGRAM08", "PROGRAM09"}));
}

// The preferences button writes FINISH and 001~999 into a fresh file. The program-group dialog
// that opens next reads them, giving FINISH001 and FINISH002 with no missing-file message.
TEST_F(ProgramGroupDialogTest, PreferencesWrittenThroughTheirButtonAreReadByTheProgramGroups) {
    install().remove("configurations/zentrikCamToolKitsPreferences.xml");
    nxhost::user().set("stringMasterName", "FINISH").set("stringProgramPostFix", "001~999").ok();
    press("ZENTRIK_CAMPREFERENCES_BTN");
    nxhost::user().set("enumCreateActions", "1").set("integerCreateBatchLL", "1").set("integerCreateBatchUL", "2").ok();
    pressProgramGroups();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB", "FINISH001", "FINISH002"}));
}

TEST_F(ProgramGroupDialogTest, ALayoutWithoutABlockIsReportedAndNothingBreaks) {
    nxhost::testing::DialogDirs dirs;
    // Writes a copy of the dialog layout with the stringEditFind id changed, so the command cannot
    // find that block.
    dirs.writeEdited("zentrikCamToolKits_createProgramGroup.dlx", "id=\"stringEditFind\"", "id=\"stringEditFound\"");
    // OK is refused while the block is missing, so the queued cancel is what closes the dialog.
    nxhost::user().set("enumCreateActions", "1").ok().cancel();
    pressProgramGroups();
    const std::string missing = "Block Styler: The dialog layout lacks the block(s) stringEditFind (String)";
    const std::string incomplete = "Block Styler: The dialog layout lacks blocks of the program-group command";
    // initialize_cb names the block; dialog shown, the update and OK then refuse to work.
    EXPECT_EQ(boxTexts(), (Names{missing, incomplete, incomplete, incomplete}));
    EXPECT_EQ(closedBy(), "Cancel");
    // Nothing is created when the layout is incomplete.
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB"}));
}

// Each Apply creates a group at once and leaves the dialog open. The final Cancel does not remove
// the two groups, which keep their creation order.
TEST_F(ProgramGroupDialogTest, ApplyWorksAndKeepsTheDialogOpen) {
    nxhost::user().set("stringCreateSingle", "ROUGH").apply().set("stringCreateSingle", "FINISH").apply().cancel();
    pressProgramGroups();
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB", "ROUGH", "FINISH"}));
}

}  // namespace
