// Creating program groups: one, a numbered batch, a parent with numbered children and the next
// number after a selected group, with their refusals.
#include "DialogDirs.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "ProgramGroupTest.hxx"
#include "nxhost/CamSession.hxx"
#include "nxhost/CamSetup.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf_ui_ont.h"

namespace {

using camtest::ProgramGroupTest;
using nxhost::FaultKind;
using Names = std::vector<std::string>;

// The sample's root members in order; a refused command must leave rootMembers equal to this.
const Names kSampleRoot = {"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB"};

// New groups are expected after the sample's five, in the order they were created.
Names sampleRootAnd(const Names& added) {
    Names names = kSampleRoot;
    names.insert(names.end(), added.begin(), added.end());
    return names;
}

class CreateProgramGroupTest : public ProgramGroupTest {
protected:
    // Chooses a create way and fills fields, then presses OK (and Cancel when OK is refused).
    void create(const char* way, const std::vector<std::pair<const char*, const char*>>& fields, bool refused = false) {
        // The way selects the command used in the tests below: "0" one group, "1" a numbered
        // batch, "2" a parent with numbered children, "3" the next number after the selected
        // group.
        nxhost::user().set("enumCreateActions", way);
        for (const auto& [block, value] : fields) nxhost::user().set(block, value);
        nxhost::user().ok();
        // A refused OK leaves the dialog open, so a cancel is queued behind it; closedBy then
        // reports Cancel.
        if (refused) nxhost::user().cancel();
        pressProgramGroups();
    }
    void restart() {
        // Each case starts from a fresh session with the sample open in manufacturing and the CAM
        // session started.
        nxhost::resetSession();
        openSampleInManufacturing();
    }
};

// With nothing selected the group goes to the end of the root, and "rough" comes back as ROUGH.
// With PROGRAM selected, SEMI goes after its four operations.
TEST_F(CreateProgramGroupTest, OneGroupGoesToTheEndOfTheRootOrOfTheSelectedGroup) {
    create("0", {{"stringCreateSingle", "rough"}});
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(rootMembers(), sampleRootAnd({"ROUGH"})) << "the host keeps CAM names in upper case";

    selectNodes({"PROGRAM"});
    create("0", {{"stringCreateSingle", "SEMI"}});
    Names programMembers = camtest::kSampleProgramOperations;
    programMembers.push_back("SEMI");
    EXPECT_EQ(membersOf("PROGRAM"), programMembers);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(boxes().empty());
}

// Starting from the tool view, the command switches the navigator to the program view, refreshes
// it and expands it before creating the group.
TEST_F(CreateProgramGroupTest, TheNavigatorIsSwitchedToTheProgramViewFirst) {
    nxhost::setNavigatorView(UF_UI_ONT_TOOL_VIEW);
    create("0", {{"stringCreateSingle", "ROUGH"}});
    EXPECT_EQ(nxhost::navigatorView(), UF_UI_ONT_PROGRAM_VIEW);
    EXPECT_EQ(rootMembers(), sampleRootAnd({"ROUGH"}));
    EXPECT_GT(nxhost::navigatorRefreshCount(), 0);
    EXPECT_GT(nxhost::navigatorExpandCount(), 0);
}

// A failure in asking, switching or refreshing the view gives the view-switch message, and nothing
// is created.
TEST_F(CreateProgramGroupTest, ANavigatorThatCannotBeSwitchedCreatesNothing) {
    for (const char* call : {"UF_UI_ONT_ask_view", "UF_UI_ONT_switch_view", "UF_UI_ONT_refresh"}) {
        SCOPED_TRACE(call);
        restart();
        // Starting in the geometry view means a switch is needed, so the failure injected on
        // UF_UI_ONT_switch_view is reached.
        nxhost::setNavigatorView(UF_UI_ONT_GEOMETRY_VIEW);
        nxhost::injectFault(call, FaultKind::ErrorStatus, 1101);
        create("0", {{"stringCreateSingle", "ROUGH"}}, true);
        EXPECT_EQ(messages(), Names{"切换程序视图失败"});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

// An empty name is refused by the command's own message. A name already used by a group or by an
// operation is refused by the host, shown in a box with the "Block Styler:" prefix. Lower-case
// cavity7 clashes with CAVITY7.
TEST_F(CreateProgramGroupTest, OneGroupRefusals) {
    const struct {
        const char* name;
        const char* value;
        const char* message;
        const char* box;
    } cases[] = {
        {"empty name", "", "新输入的程序组名称不能为空!", ""},
        {"name of a group", "cavity7", "", "Block Styler: A CAM object named CAVITY7 exists already"},
        {"name of an operation", "CAVITY_MILL", "", "Block Styler: A CAM object named CAVITY_MILL exists already"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        create("0", {{"stringCreateSingle", c.value}}, true);
        // An empty string in the case means no message or box is expected.
        EXPECT_EQ(messages(), *c.message ? Names{c.message} : Names{});
        EXPECT_EQ(boxTexts(), *c.box ? Names{c.box} : Names{});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

// Every way checks the parent first. With an operation, a tool, the machine root or a geometry
// group selected, each way gives the select-program-group message and leaves the root and PROGRAM
// unchanged.
TEST_F(CreateProgramGroupTest, ANewGroupsParentMustBeTheRootOrAProgramGroup) {
    const struct {
        const char* name;
        int view;
        const char* selected;
    } cases[] = {
        {"an operation", UF_UI_ONT_PROGRAM_VIEW, "CAVITY_MILL"},
        {"a tool", UF_UI_ONT_TOOL_VIEW, "D10"},
        {"the machine root", UF_UI_ONT_TOOL_VIEW, "GENERIC_MACHINE"},
        {"a geometry group", UF_UI_ONT_GEOMETRY_VIEW, "WORKPIECE"},
    };
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>> ways = {
        {"0", {{"stringCreateSingle", "NEW"}}},
        {"1", {{"integerCreateBatchLL", "1"}, {"integerCreateBatchUL", "2"}}},
        {"2", {{"stringCreateParentP", "NEW"}, {"stringCreateParentC", "C"}}},
        {"3", {}},
    };
    for (const auto& c : cases) {
        for (const auto& [way, fields] : ways) {
            SCOPED_TRACE(std::string(c.name) + ", way " + way);
            restart();
            nxhost::setNavigatorView(c.view);
            selectNodes({c.selected});
            create(way, fields, true);
            EXPECT_EQ(messages(), Names{"请选择程序组！"});
            EXPECT_EQ(closedBy(), "Cancel");
            EXPECT_EQ(rootMembers(), kSampleRoot);
            EXPECT_EQ(membersOf("PROGRAM"), camtest::kSampleProgramOperations);
        }
    }
}

// Batch names are the master name followed by the number padded to the width of the pattern
// written in the preferences, 01~99 by default, which gives two digits. Both bounds are included:
// 3..4 gives OP03 and OP04, and 0 is allowed.
TEST_F(CreateProgramGroupTest, BatchCreatesNumberedGroupsInOrder) {
    const struct {
        const char* master;
        const char* lower;
        const char* upper;
        Names created;
    } cases[] = {
        {"OP", "3", "4", {"OP03", "OP04"}},
        {"OP", "0", "2", {"OP00", "OP01", "OP02"}},
        {"OP", "97", "99", {"OP97", "OP98", "OP99"}},
        // Without a master name the names are the bare numbers.
        {"", "1", "3", {"01", "02", "03"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.master) + " " + c.lower + ".." + c.upper);
        restart();
        create("1", {{"stringCreateBatchMaster", c.master}, {"integerCreateBatchLL", c.lower}, {"integerCreateBatchUL", c.upper}});
        EXPECT_EQ(closedBy(), "OK");
        EXPECT_EQ(rootMembers(), sampleRootAnd(c.created));
        EXPECT_TRUE(messages().empty());
    }
}

// The bounds are checked before anything is created. Lower must be below upper, so 5..5 is refused
// as well as 5..3. 98..100 is refused because 100 needs three digits.
TEST_F(CreateProgramGroupTest, BatchBoundsAreRefusedBeforeAnythingIsCreated) {
    const struct {
        const char* lower;
        const char* upper;
        const char* message;
    } cases[] = {
        {"5", "5", "上限大于下限值"},
        {"5", "3", "上限大于下限值"},
        // Width 2 cannot write 100: the batch would give 98, 99 and 00.
        {"98", "100", "编号超出了程序组编号位数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lower) + ".." + c.upper);
        restart();
        create("1", {{"stringCreateBatchMaster", "OP"}, {"integerCreateBatchLL", c.lower}, {"integerCreateBatchUL", c.upper}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

// The shipped layout sets a minimum of 0 on the field, so the host's script rejects -1 and the
// field keeps its value 1. The batch therefore runs 1..2 and creates OP01 and OP02.
TEST_F(CreateProgramGroupTest, TheUserCannotEnterNegativeNumbers) {
    allowScriptErrors();
    create("1", {{"stringCreateBatchMaster", "OP"}, {"integerCreateBatchLL", "-1"}, {"integerCreateBatchUL", "2"}});
    ASSERT_EQ(scriptErrors().size(), 1u);
    EXPECT_NE(scriptErrors()[0].find("integerCreateBatchLL takes no value below 0"), std::string::npos) << scriptErrors()[0];
    EXPECT_EQ(rootMembers(), sampleRootAnd({"OP01", "OP02"})) << "the field kept its value 1";
}

// A layout whose number fields have no minimum: the command refuses negative numbers itself,
// which read as unsigned would start a batch of billions.
TEST_F(CreateProgramGroupTest, NegativeNumbersAreRefusedBeforeAnythingIsCreated) {
    // Removes every MinimumValue-0 property from the shipped layout and installs the result, so
    // the host accepts negative numbers and only the command's own check stands.
    const std::string minimum = "<property name=\"MinimumValue\">0</property>";
    std::string layout = nxhost::testing::readFile(nxhost::testing::shippedLayoutDir() + "/zentrikCamToolKits_createProgramGroup.dlx");
    // The search restarts from the start after each erase and ends when no occurrence is left.
    for (std::size_t at = layout.find(minimum); at != std::string::npos; at = layout.find(minimum)) layout.erase(at, minimum.size());
    nxhost::testing::DialogDirs dirs;
    dirs.write("zentrikCamToolKits_createProgramGroup.dlx", layout);

    const struct {
        const char* way;
        const char* lowerField;
        const char* upperField;
        const char* lower;
        const char* upper;
    } cases[] = {
        {"1", "integerCreateBatchLL", "integerCreateBatchUL", "-1", "3"},
        {"1", "integerCreateBatchLL", "integerCreateBatchUL", "0", "-1"},
        {"1", "integerCreateBatchLL", "integerCreateBatchUL", "-3", "-1"},
        {"2", "integerCreateParentLL", "integerCreateParentUL", "-2", "3"},
        {"2", "integerCreateParentLL", "integerCreateParentUL", "1", "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("way ") + c.way + " " + c.lower + ".." + c.upper);
        restart();
        // The parent and child names are filled in every case so that way 2 gets past its name
        // checks to the number check. Way 1 receives them too.
        create(c.way, {{"stringCreateParentP", "ROUGH"}, {"stringCreateParentC", "R"}, {c.lowerField, c.lower}, {c.upperField, c.upper}},
               true);
        EXPECT_EQ(messages(), Names{"编号不能为负数"});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

// Pattern 001~999 gives width 3. CAVITY097 and CAVITY098 are created, then CAVITY099 clashes with
// the sample's group. The host's refusal is shown and the batch stops, so 100 is never tried,
// while the two groups already created stay.
TEST_F(CreateProgramGroupTest, ABatchStopsAtTheFirstGroupThatCannotBeCreated) {
    writePreferences("PROGRAM", "001~999");
    create("1", {{"stringCreateBatchMaster", "CAVITY"}, {"integerCreateBatchLL", "97"}, {"integerCreateBatchUL", "100"}}, true);
    EXPECT_EQ(boxTexts(), Names{"Block Styler: A CAM object named CAVITY099 exists already"});
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_EQ(rootMembers(), sampleRootAnd({"CAVITY097", "CAVITY098"}));
}

// The parent goes to the end of the root, or of the selected group, and holds children named by
// prefix plus padded number: R01..R03. With AABB selected, FINISH follows AABB's drilling
// operation and holds F04 and F05.
TEST_F(CreateProgramGroupTest, ParentWithNumberedChildren) {
    create("2", {{"stringCreateParentP", "ROUGH"}, {"stringCreateParentC", "R"}, {"integerCreateParentLL", "1"},
                 {"integerCreateParentUL", "3"}});
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(rootMembers(), sampleRootAnd({"ROUGH"}));
    EXPECT_EQ(membersOf("ROUGH"), (Names{"R01", "R02", "R03"}));

    selectNodes({"AABB"});
    create("2", {{"stringCreateParentP", "FINISH"}, {"stringCreateParentC", "F"}, {"integerCreateParentLL", "4"},
                 {"integerCreateParentUL", "5"}});
    EXPECT_EQ(membersOf("AABB"), (Names{"DRILLING (HoleDrilling, tool number 0, adjust register 0)", "FINISH"}));
    EXPECT_EQ(membersOf("FINISH"), (Names{"F04", "F05"}));
}

// Each refusal comes before the parent is created, so the root keeps exactly the sample's groups.
TEST_F(CreateProgramGroupTest, ParentWithChildrenRefusalsCreateNothing) {
    const struct {
        const char* name;
        const char* parent;
        const char* child;
        const char* lower;
        const char* upper;
        const char* message;
    } cases[] = {
        {"no parent name", "", "R", "1", "3", "父程序组名称不能为空!"},
        {"no child name", "ROUGH", "", "1", "3", "子程序组名称不能为空!"},
        {"equal bounds", "ROUGH", "R", "3", "3", "上限大于下限值"},
        {"too wide", "ROUGH", "R", "1", "100", "编号超出了程序组编号位数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        create("2", {{"stringCreateParentP", c.parent}, {"stringCreateParentC", c.child}, {"integerCreateParentLL", c.lower},
                     {"integerCreateParentUL", c.upper}},
               true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(rootMembers(), kSampleRoot) << "the parent is not created either";
    }
}

// When the parent's name clashes with A9, the host's box is shown and the existing A9 gets no
// children.
TEST_F(CreateProgramGroupTest, AParentThatCannotBeCreatedGetsNoChildren) {
    create("2", {{"stringCreateParentP", "A9"}, {"stringCreateParentC", "R"}}, true);
    EXPECT_EQ(boxTexts(), Names{"Block Styler: A CAM object named A9 exists already"});
    EXPECT_EQ(rootMembers(), kSampleRoot);
    EXPECT_TRUE(membersOf("A9").empty());
}

// Way 3 adds one to the selected group's trailing number while keeping its digit count, and
// creates the result inside that group. Without a trailing number it pads to the preferences
// width: PROGRAM gives PROGRAM01 or PROGRAM001. CAVITY7 gives CAVITY8, CAVITY099 gives CAVITY100,
// and A9 wraps to A0.
TEST_F(CreateProgramGroupTest, NextNumberCreatesTheFollowingGroupInsideTheSelectedOne) {
    const struct {
        const char* selected;
        const char* pattern;
        const char* created;
    } cases[] = {
        {"PROGRAM", "01~99", "PROGRAM01"},
        {"PROGRAM", "001~999", "PROGRAM001"},
        {"CAVITY7", "01~99", "CAVITY8"},
        {"CAVITY099", "01~99", "CAVITY100"},
        {"A9", "01~99", "A0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        restart();
        writePreferences("PROGRAM", c.pattern);
        selectNodes({c.selected});
        create("3", {});
        EXPECT_EQ(closedBy(), "OK");
        Names members = membersOf(c.selected);
        ASSERT_FALSE(members.empty());
        EXPECT_EQ(members.back(), c.created);
        EXPECT_EQ(rootMembers(), kSampleRoot);
    }
}

// Ten trailing nines wrap to ten zeros, while eleven trailing digits are refused with a box and
// create nothing.
TEST_F(CreateProgramGroupTest, NextNumberOfLongTrailingNumbersNeedsNoInteger) {
    nxhost::addCamGroup(*nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work()), "NC_PROGRAM", "R9999999999");
    nxhost::addCamGroup(*nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work()), "NC_PROGRAM", "R12345678901");
    selectNodes({"R9999999999"});
    create("3", {});
    EXPECT_EQ(membersOf("R9999999999"), Names{"R0000000000"});

    selectNodes({"R12345678901"});
    create("3", {}, true);
    EXPECT_EQ(boxTexts(), Names{"Block Styler: 程序组名称末尾的数字超过10位，无法自动生成下一个编号"});
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_TRUE(membersOf("R12345678901").empty());
}

// Way 3 needs exactly one program group selected, and not the root. Each refusal gives its own
// message, and nothing is created anywhere.
TEST_F(CreateProgramGroupTest, NextNumberRefusals) {
    const struct {
        const char* name;
        Names selected;
        const char* message;
    } cases[] = {
        {"nothing selected", {}, "请选中一程序组进行重命名"},
        {"two selected", {"CAVITY7", "A9"}, "请选择一个程序组进行重命名"},
        {"the program root", {"NC_PROGRAM"}, "请选择一个指定的程序组自动创建"},
        {"an operation", {"FACE_MILLING"}, "请选择程序组！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        if (!c.selected.empty()) selectNodes(c.selected);
        create("3", {}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(rootMembers(), kSampleRoot);
        EXPECT_EQ(membersOf("CAVITY7"), camtest::kSampleCavity7Operations);
    }
}

// The root is renamed to ALL_PROGRAMS and A9 to NC_PROGRAM in edit mode. The group now called
// NC_PROGRAM is treated as an ordinary group and gets NC_PROGRAM01, while ALL_PROGRAMS is refused
// as the root.
TEST_F(CreateProgramGroupTest, TheProgramRootIsKnownByItsTagNotItsName) {
    // The root renamed, and a group that now carries its old name.
    selectNodes({"NC_PROGRAM"});
    nxhost::user().set("enumMode", "1").set("stringEditSingle", "ALL_PROGRAMS").ok();
    pressProgramGroups();
    selectNodes({"A9"});
    nxhost::user().set("enumMode", "1").set("stringEditSingle", "NC_PROGRAM").ok();
    pressProgramGroups();

    selectNodes({"NC_PROGRAM"});
    create("3", {});
    EXPECT_EQ(membersOf("NC_PROGRAM"), Names{"NC_PROGRAM01"});

    selectNodes({"ALL_PROGRAMS"});
    create("3", {}, true);
    EXPECT_EQ(messages(), Names{"请选择一个指定的程序组自动创建"});
    EXPECT_EQ(programOrder().front(), "ALL_PROGRAMS");
}

// When the template types cannot be read, the command shows its message and creates nothing.
TEST_F(CreateProgramGroupTest, TemplateTypesThatCannotBeReadCreateNothing) {
    nxhost::injectFault("UF_CAM_opt_ask_types", FaultKind::ErrorStatus, 1102);
    create("0", {{"stringCreateSingle", "ROUGH"}}, true);
    EXPECT_EQ(messages(), Names{"读取加工模板类型失败"});
    EXPECT_EQ(rootMembers(), kSampleRoot);
}

// A new part whose setup has an empty list of template types: the 1..3 batch stops at its first
// group with one message, and the root stays empty.
TEST_F(CreateProgramGroupTest, ASetupWithoutTemplateTypesCreatesNothing) {
    nxhost::resetSession();
    openNewPart();
    nxhost::createCamSetup(*NXOpen::Session::GetSession()->Parts()->Work(), {});
    enterManufacturing();
    nxhost::setCamSessionStarted(true);
    create("1", {{"integerCreateBatchLL", "1"}, {"integerCreateBatchUL", "3"}}, true);
    EXPECT_EQ(messages(), Names{"加工设置没有可用的模板类型，无法创建程序组"}) << "one message, the batch stops";
    EXPECT_TRUE(rootMembers().empty());
}

// Both in modelling, where the session was never started, and in manufacturing with a part that
// has no setup, Apply shows the no-setup message and stays open. The final check confirms that no
// setup was created on the plain part.
TEST_F(CreateProgramGroupTest, WithoutACamSetupApplySaysSoAndStaysOpen) {
    const struct {
        const char* name;
        bool manufacturing;
        bool plainPart;
    } cases[] = {
        {"modelling: the CAM session is not started", false, false},
        {"manufacturing, a part without a setup", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        if (c.plainPart) openNewPart();
        else openSamplePart();
        if (c.manufacturing) enterManufacturing();
        create("0", {{"stringCreateSingle", "ROUGH"}}, true);
        EXPECT_EQ(messages(), Names{"工作部件没有加工设置，请先在加工模块中创建加工设置"});
        EXPECT_EQ(closedBy(), "Cancel");
    }
    EXPECT_FALSE(nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work()));
}

// A standard exception from creating the program is shown in a "Block Styler:" box with its text.
// An error status from asking the setup also leaves the dialog open. In both cases nothing is
// created.
TEST_F(CreateProgramGroupTest, ExceptionsAreShownAndTheDialogStaysOpen) {
    nxhost::injectFault("NCGroupCollection::CreateProgram", FaultKind::StandardException);
    create("0", {{"stringCreateSingle", "ROUGH"}}, true);
    EXPECT_EQ(boxTexts(), Names{"Block Styler: injected fault in NCGroupCollection::CreateProgram"});
    EXPECT_EQ(rootMembers(), kSampleRoot);

    restart();
    nxhost::injectFault("UF_SETUP_ask_setup", FaultKind::ErrorStatus, 1102);
    create("0", {{"stringCreateSingle", "ROUGH"}}, true);
    EXPECT_EQ(closedBy(), "Cancel");
    EXPECT_EQ(rootMembers(), kSampleRoot);
}

}  // namespace
