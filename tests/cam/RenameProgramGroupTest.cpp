// Renaming the program groups selected in the operation navigator: one new name, find and replace,
// a master name with a sequence number, with their refusals.
#include <functional>

#include "NXOpen/Session.hxx"
#include "ProgramGroupTest.hxx"
#include "nxhost/CamSession.hxx"
#include "nxhost/CamSetup.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"

namespace {

using camtest::ProgramGroupTest;
using nxhost::FaultKind;
using Names = std::vector<std::string>;

// Root members of the sample part in navigator order, as each restart leaves them; a refusal case
// compares against it to show that no group was renamed.
const Names kSampleRoot = {"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB"};

// Drives the rename dialog through queued user actions and reopens the sample between table cases,
// so each case starts from kSampleRoot.
class RenameProgramGroupTest : public ProgramGroupTest {
protected:
    // Selects the nodes in the navigator while the dialog is open, chooses a rename way, fills
    // fields and presses OK (and Cancel when OK is refused).
    void rename(const char* way, const Names& selected, const std::vector<std::pair<const char*, const char*>>& fields,
                bool refused = false) {
        // An empty selection queues a navigator clear instead of a selection, so the dialog sees
        // no selected node.
        nxhost::user().add(selected.empty() ? nxhost::UserAction{"navigator", {"clear"}} : nxhost::navigatorSelectAction(selected));
        // enumEditType picks the way: the tests use 0 for one new name, 1 for find and replace and
        // 2 for a master name with a sequence number.
        nxhost::user().set("enumMode", "1").set("enumEditType", way);
        for (const auto& [block, value] : fields) nxhost::user().set(block, value);
        nxhost::user().ok();
        // A refused OK leaves the dialog open, so Cancel must close it; closedBy then reports
        // Cancel.
        if (refused) nxhost::user().cancel();
        pressProgramGroups();
    }
    // Resets the host session and opens the sample part in manufacturing again, so the renames of
    // the previous case are gone.
    void restart() {
        nxhost::resetSession();
        openSampleInManufacturing();
    }
};

TEST_F(RenameProgramGroupTest, OneGroupGetsTheNewName) {
    // The name is typed in lower case; the root shows CORE_7 because the host keeps names in upper
    // case.
    rename("0", {"CAVITY7"}, {{"stringEditSingle", "core_7"}});
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CORE_7", "CAVITY099", "A9", "AABB"}));
    EXPECT_EQ(membersOf("CORE_7"), camtest::kSampleCavity7Operations) << "the group keeps its operations";
    EXPECT_GT(nxhost::navigatorRefreshCount(), 0);
}

// The one-name way takes exactly one selected program group and a non-empty name; each case is
// refused with its own message before anything is renamed, so the root stays kSampleRoot.
TEST_F(RenameProgramGroupTest, OneNameRefusals) {
    const struct {
        const char* name;
        Names selected;
        const char* newName;
        const char* message;
    } cases[] = {
        {"two selected", {"CAVITY7", "A9"}, "X", "请选择一个程序组进行重命名"},
        {"nothing selected", {}, "X", "请选中一程序组进行重命名"},
        {"an operation", {"CAVITY_MILL"}, "X", "请选择程序组！"},
        {"an empty name", {"A9"}, "", "你指定的新程序组名称不能为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rename("0", c.selected, {{"stringEditSingle", c.newName}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

TEST_F(RenameProgramGroupTest, AHostRefusalIsShownAndTheDialogStaysOpen) {
    // One byte more than the 128 that the host's message names as the limit.
    const std::string tooLong(129, 'N');
    const struct {
        const char* name;
        std::string newName;
        std::function<void()> arrange;
        std::string box;
    } cases[] = {
        // Only the host's duplicate-name refusal has the fixed text; other refusals keep the host's.
        {"a name another object has", "cavity099", [] {}, "NXException: 已经有了相同的名称"},
        {"a name too long for the host", tooLong, [] {}, "NXException: The name " + tooLong + " is longer than 128 bytes"},
        {"another host error", "NEW", [] { nxhost::injectFault("CAMObject::SetName", FaultKind::HostException, 1005); },
         "NXException: injected fault in CAMObject::SetName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The arrangement runs after the restart, so an injected fault applies to the session this
        // case renames in.
        c.arrange();
        rename("0", {"A9"}, {{"stringEditSingle", c.newName.c_str()}}, true);
        // Exactly one box is shown for the refused OK, and A9 keeps its name.
        EXPECT_EQ(boxTexts(), Names{c.box});
        EXPECT_EQ(boxes().front().code, 0);
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

TEST_F(RenameProgramGroupTest, FindAndReplaceRepeatsUntilTheTextIsGone) {
    const struct {
        Names selected;
        const char* find;
        const char* replacement;
        Names root;
    } cases[] = {
        // ab is looked for as AB: AABB gives AAB, then AA.
        {{"AABB"}, "ab", "A", {"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AA"}},
        {{"CAVITY7", "CAVITY099"}, "cavity", "core_", {"PROGRAM", "CORE_7", "CORE_099", "A9", "AABB"}},
        // The replacement is used as typed; the host then keeps the name in upper case.
        {{"PROGRAM"}, "GRAM", "ab", {"PROAB", "CAVITY7", "CAVITY099", "A9", "AABB"}},
        // A lower-case replacement cannot be found again, so it ends even where the host's name holds the text.
        {{"AABB"}, "ab", "ab", {"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.find) + " -> " + c.replacement);
        restart();
        rename("1", c.selected, {{"stringEditFind", c.find}, {"stringEditReplace", c.replacement}});
        EXPECT_EQ(closedBy(), "OK");
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(rootMembers(), c.root);
    }
}

// Groups are renamed one at a time in navigator order, and the first group that cannot be renamed
// stops the run without undoing the groups before it.
TEST_F(RenameProgramGroupTest, FindAndReplaceStopsAtTheFirstGroupWithoutTheText) {
    // The navigator hands the groups back in its order: CAVITY7, A9, CAVITY099 is selected last but
    // comes second.
    rename("1", {"A9", "CAVITY7", "CAVITY099"}, {{"stringEditFind", "CAVITY"}, {"stringEditReplace", "CORE"}}, true);
    EXPECT_EQ(messages(), Names{"指定的查找字符串不在程序组名称中"});
    EXPECT_EQ(closedBy(), "Cancel");
    // Traced: CAVITY7 becomes CORE7 and CAVITY099 becomes CORE099; A9 lacks CAVITY and is refused,
    // so only A9 keeps its name.
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CORE7", "CORE099", "A9", "AABB"}));

    restart();
    // CAVITY7 holds one A and becomes CEVITY7; FACE_MILLING is an operation, so the run is refused
    // there, and A9 keeps its name though it holds an A.
    rename("1", {"CAVITY7", "FACE_MILLING", "A9"}, {{"stringEditFind", "A"}, {"stringEditReplace", "E"}}, true);
    EXPECT_EQ(messages(), Names{"请选择程序组！"});
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "CEVITY7", "CAVITY099", "A9", "AABB"})) << "groups before the refusal keep their names";
}

TEST_F(RenameProgramGroupTest, FindAndReplaceRefusals) {
    // Every case is refused before any group changes. The containment check compares the
    // upper-cased find text with the replacement as typed: xABy holds AB and is refused, while ab
    // for ab in the test above is accepted.
    const struct {
        const char* name;
        Names selected;
        const char* find;
        const char* replacement;
        const char* message;
    } cases[] = {
        {"no find text", {"AABB"}, "", "A", "你指定的查找程序组名称不能为空"},
        {"no replacement", {"AABB"}, "AB", "", "你指定的替换程序组名称不能为空"},
        {"nothing selected", {}, "AB", "A", "请选中一程序组进行重命名"},
        // The replacement would be found again after every replacement: refused before any group changes.
        {"replacement holds the find text", {"CAVITY7", "AABB"}, "ab", "xABy", "替换字符串中不能包含查找字符串"},
        {"replacement is the find text", {"CAVITY7", "AABB"}, "A", "A", "替换字符串中不能包含查找字符串"},
        // AB -> BBAA makes AB again at every step, so the name only grows.
        {"a name that grows without end", {"AABB"}, "ab", "BBAA", "替换后的程序组名称太长"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rename("1", c.selected, {{"stringEditFind", c.find}, {"stringEditReplace", c.replacement}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        // Even the growing-name case, AB to BBAA on AABB, ends with every group as it was.
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

// Numbers follow navigator order, not selection order: PROGRAM, CAVITY099 and AABB get 01, 02 and
// 03, with two digits when no preference is written.
TEST_F(RenameProgramGroupTest, MasterNameAndSequenceNumbersTheGroupsInNavigatorOrder) {
    rename("2", {"AABB", "PROGRAM", "CAVITY099"}, {{"stringEditOrderMaster", "ROUGH"}});
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(rootMembers(), (Names{"ROUGH01", "CAVITY7", "ROUGH02", "A9", "ROUGH03"}));

    restart();
    // A PROGRAM preference of 001~999 widens the number to three digits, and the lower-case master
    // name op comes out as OP.
    writePreferences("PROGRAM", "001~999");
    rename("2", {"CAVITY7", "A9"}, {{"stringEditOrderMaster", "op"}});
    EXPECT_EQ(rootMembers(), (Names{"PROGRAM", "OP001", "CAVITY099", "OP002", "AABB"}));
}

// Missing input is refused before any rename; an operation in the selection stops the run where it
// is met, after PROGRAM has already become ROUGH01.
TEST_F(RenameProgramGroupTest, MasterNameAndSequenceRefusals) {
    const struct {
        const char* name;
        Names selected;
        const char* master;
        const char* message;
        Names root;
    } cases[] = {
        {"no master name", {"A9"}, "", "你指定的程序组主名称不能为空", kSampleRoot},
        {"nothing selected", {}, "ROUGH", "请选中一程序组进行重命名", kSampleRoot},
        {"an operation among them", {"PROGRAM", "CAVITY_MILL", "A9"}, "ROUGH", "请选择程序组！",
         {"ROUGH01", "CAVITY7", "CAVITY099", "A9", "AABB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rename("2", c.selected, {{"stringEditOrderMaster", c.master}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), c.root);
    }
}

// Adds 100 program groups, G0 to G99, after the five sample ones. Numbering 100 groups needs three
// digits, more than the two-digit default, so the run is refused and G0 through G99 keep their
// names.
TEST_F(RenameProgramGroupTest, ASequenceLongerThanTheWidthRenamesNothing) {
    NXOpen::CAM::CAMSetup& setup = *nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work());
    Names selected;
    for (int i = 0; i < 100; ++i) {
        selected.push_back("G" + std::to_string(i));
        nxhost::addCamGroup(setup, "NC_PROGRAM", selected.back());
    }
    rename("2", selected, {{"stringEditOrderMaster", "ROUGH"}}, true);
    EXPECT_EQ(messages(), Names{"编号超出了程序组编号位数"});
    const Names root = rootMembers();
    ASSERT_EQ(root.size(), 105u);
    EXPECT_EQ(root[5], "G0");
    EXPECT_EQ(root[104], "G99");
}

// ROUGH02 already exists at the end of the root. PROGRAM becomes ROUGH01, then the host refuses
// ROUGH02 for CAVITY7 with its duplicate-name box, so CAVITY7 and A9 keep their names.
TEST_F(RenameProgramGroupTest, ASequenceNameAnotherGroupHasStopsTheRenaming) {
    nxhost::addCamGroup(*nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work()), "NC_PROGRAM", "ROUGH02");
    rename("2", {"PROGRAM", "CAVITY7", "A9"}, {{"stringEditOrderMaster", "ROUGH"}}, true);
    EXPECT_EQ(boxTexts(), Names{"NXException: 已经有了相同的名称"});
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_EQ(rootMembers(), (Names{"ROUGH01", "CAVITY7", "CAVITY099", "A9", "AABB", "ROUGH02"}));
}

}  // namespace
