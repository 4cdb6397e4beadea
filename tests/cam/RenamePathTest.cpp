// Renaming the operations selected in the operation navigator: one new name, find and replace, a
// master name with a sequence number; their refusals and the host's refusals of names.
#include <functional>
#include <set>

#include "CamPluginTest.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/CamSession.hxx"
#include "nxhost/CamSetup.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace {

using camtest::CamPluginTest;
using nxhost::FaultKind;
using Names = std::vector<std::string>;

// The sample's operations in navigator order.
const Names kSampleOperations = {"CAVITY_MILL",    "ZLEVEL_PROFILE", "ZLEVEL_STEEP",   "CONTOUR_AREA",
                                 "FACE_MILLING",   "PLANAR_PROFILE", "GENERIC_MOTION", "DRILLING"};

// Opens the sample part in manufacturing before each test; unlike the program-group fixture, it
// writes no preferences.
class RenamePathTest : public CamPluginTest {
protected:
    void SetUp() override {
        CamPluginTest::SetUp();
        openSampleInManufacturing();
    }

    // Selects the nodes in the navigator while the dialog is open, chooses the way, fills fields
    // and presses OK (and Cancel when OK is refused, which keeps the dialog open).
    void rename(const char* way, const Names& selected, const std::vector<std::pair<const char*, std::string>>& fields,
                bool refused = false) {
        // The navigator action is queued first, so the selection is made while the dialog is open.
        // An empty list clears the selection instead.
        nxhost::user().add(selected.empty() ? nxhost::UserAction{"navigator", {"clear"}} : nxhost::navigatorSelectAction(selected));
        nxhost::user().set("enumRenameOption", way);
        for (const auto& [block, value] : fields) nxhost::user().set(block, value);
        nxhost::user().ok();
        // A refused OK leaves the dialog open; the queued cancel closes it so that press returns.
        if (refused) nxhost::user().cancel();
        press("ZENTRIK_RENAMEPATH_BTN");
    }
    // Restarts the session and reopens the sample, so every case of a table starts from the
    // original eight operation names.
    void restart() {
        nxhost::resetSession();
        openSampleInManufacturing();
    }
    // The work part's operations, in navigator order, as nxhost info names them.
    static Names operationNames() {
        Names names;
        // Only lines holding " (" are taken. The name runs from the first non-space character up
        // to that marker, so "  DRILLING (..." yields DRILLING.
        for (const std::string& line : programOrder()) {
            const std::size_t kind = line.find(" (");
            if (kind != std::string::npos) names.push_back(line.substr(line.find_first_not_of(' '), kind - line.find_first_not_of(' ')));
        }
        return names;
    }
    // Applies each pair to the sample list in order and keeps navigator order, so a pair can
    // rename a name produced by an earlier pair.
    static Names sampleWith(const std::vector<std::pair<std::string, std::string>>& renamed) {
        Names names = kSampleOperations;
        for (const auto& [from, to] : renamed)
            for (std::string& name : names)
                if (name == from) name = to;
        return names;
    }
};

// For each way, one show of stringSingleInput comes before the choice and records the opening
// layout. Shows of all four fields come after it, and only the chosen way's fields may be visible.
TEST_F(RenamePathTest, EachWayShowsItsOwnField) {
    const struct {
        const char* way;
        std::set<std::string> shown;
    } cases[] = {
        {"0", {"stringSingleInput"}},
        {"1", {"stringMultiFind", "stringMultiReplace"}},
        {"2", {"stringReorderInput"}},
    };
    const Names fields = {"stringSingleInput", "stringMultiFind", "stringMultiReplace", "stringReorderInput"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        restart();
        // The opening layout first (way 0), then the chosen way.
        nxhost::user().add({"show", {"stringSingleInput"}}).set("enumRenameOption", c.way);
        for (const std::string& field : fields) nxhost::user().add({"show", {field}});
        nxhost::user().cancel();
        press("ZENTRIK_RENAMEPATH_BTN");
        const auto& shown = nxhost::shownBlocks();
        // One event from the opening show, plus one per field shown after the choice.
        ASSERT_EQ(shown.size(), 1 + fields.size());
        EXPECT_EQ(shown[0].properties.at("Show"), Names{"true"}) << "the dialog opens on the one-name way";
        std::set<std::string> visible;
        for (std::size_t i = 1; i < shown.size(); ++i)
            if (shown[i].properties.at("Show") == Names{"true"}) visible.insert(shown[i].id);
        EXPECT_EQ(visible, c.shown);
    }
}

// The new name is stored upper-cased, so finish_area becomes FINISH_AREA. The navigator must also
// have been refreshed at least once.
TEST_F(RenamePathTest, OneOperationGetsTheNewName) {
    rename("0", {"CONTOUR_AREA"}, {{"stringSingleInput", "finish_area"}});
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(operationNames(), sampleWith({{"CONTOUR_AREA", "FINISH_AREA"}}));
    EXPECT_GT(nxhost::navigatorRefreshCount(), 0);
}

// Each one-name refusal shows exactly one message, leaves every name as it was, and keeps the
// dialog open until Cancel.
TEST_F(RenamePathTest, OneNameRefusalsKeepTheDialogOpen) {
    const struct {
        const char* name;
        Names selected;
        const char* newName;
        const char* message;
    } cases[] = {
        {"two selected", {"CAVITY_MILL", "DRILLING"}, "X", "请选择一个加工刀路进行重命名"},
        {"nothing selected", {}, "X", "请选中一加工刀路进行重命名"},
        {"a program group", {"CAVITY7"}, "X", "请选择加工刀路！"},
        {"an empty name", {"DRILLING"}, "", "你指定的新加工刀路名称不能为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rename("0", c.selected, {{"stringSingleInput", c.newName}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(operationNames(), kSampleOperations);
    }
}

// The find text is upper-cased before searching. MILL to CUT turns FACE_MILLING into FACE_CUTING,
// and LL to L needs a single step because DRILING has no LL left.
TEST_F(RenamePathTest, FindAndReplaceRepeatsUntilTheTextIsGone) {
    const struct {
        Names selected;
        const char* find;
        const char* replacement;
        Names names;
    } cases[] = {
        // A lower-case find text finds the upper-case letters of the names.
        {{"CAVITY_MILL", "FACE_MILLING"}, "mill", "CUT", sampleWith({{"CAVITY_MILL", "CAVITY_CUT"}, {"FACE_MILLING", "FACE_CUTING"}})},
        // Every L goes, one at a time from the start.
        {{"ZLEVEL_PROFILE"}, "l", "X", sampleWith({{"ZLEVEL_PROFILE", "ZXEVEX_PROFIXE"}})},
        {{"DRILLING"}, "LL", "L", sampleWith({{"DRILLING", "DRILING"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.find) + " -> " + c.replacement);
        restart();
        rename("1", c.selected, {{"stringMultiFind", c.find}, {"stringMultiReplace", c.replacement}});
        EXPECT_EQ(closedBy(), "OK");
        EXPECT_TRUE(messages().empty()) << transcript();
        EXPECT_EQ(operationNames(), c.names);
    }
}

// Operations are renamed in navigator order, not selection order. CAVITY_MILL is renamed first;
// the refusal then stops the run, so FACE_MILLING keeps its name.
TEST_F(RenamePathTest, FindAndReplaceStopsAtTheFirstNodeItCannotRename) {
    const struct {
        const char* name;
        Names selected;
        const char* message;
        Names names;
    } cases[] = {
        // Navigator order: CAVITY_MILL, ZLEVEL_PROFILE, FACE_MILLING.
        {"a name without the text", {"FACE_MILLING", "ZLEVEL_PROFILE", "CAVITY_MILL"}, "指定的查找字符串不在刀路名称中",
         sampleWith({{"CAVITY_MILL", "CAVITY_CUT"}})},
        {"a program group", {"CAVITY_MILL", "CAVITY7", "FACE_MILLING"}, "请选择刀路！", sampleWith({{"CAVITY_MILL", "CAVITY_CUT"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rename("1", c.selected, {{"stringMultiFind", "MILL"}, {"stringMultiReplace", "CUT"}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(operationNames(), c.names) << "operations before the refusal keep their new names";
    }
}

// Every refusal here comes before any renaming. Even with CAVITY_MILL selected alongside, the pair
// refusal leaves it untouched, and one L to 128 x's gives 135 characters after the first step.
TEST_F(RenamePathTest, FindAndReplaceRefusalsRenameNothing) {
    const struct {
        const char* name;
        Names selected;
        const char* find;
        std::string replacement;
        const char* message;
    } cases[] = {
        {"no find text", {"DRILLING"}, "", "A", "你指定的查找刀路名称不能为空"},
        {"no replacement", {"DRILLING"}, "LL", "", "你指定的替换刀路名称不能为空"},
        {"nothing selected", {}, "LL", "L", "请选中一刀路进行重命名"},
        // The same rule as program groups: the replacement would be found again after every step.
        {"replacement holds the find text", {"CAVITY_MILL", "DRILLING"}, "ll", "xLLy", "替换字符串中不能包含查找字符串"},
        // IL -> LLII makes IL again at every step (DRILLING, DRLLIILING, ...), so the name only grows.
        {"a name that grows without end", {"DRILLING"}, "il", "LLII", "替换后的刀路名称太长"},
        {"a name that grows past the host's limit", {"DRILLING"}, "L", std::string(128, 'x'), "替换后的刀路名称太长"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rename("1", c.selected, {{"stringMultiFind", c.find}, {"stringMultiReplace", c.replacement}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(operationNames(), kSampleOperations);
    }
}

// Numbers follow navigator order: CAVITY_MILL, FACE_MILLING, DRILLING get 01, 02, 03 whatever the
// selection order.
TEST_F(RenamePathTest, MasterNameAndSequenceNumbersTheOperationsInNavigatorOrder) {
    rename("2", {"DRILLING", "CAVITY_MILL", "FACE_MILLING"}, {{"stringReorderInput", "ROUGH"}});
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(operationNames(),
              sampleWith({{"CAVITY_MILL", "ROUGH01"}, {"FACE_MILLING", "ROUGH02"}, {"DRILLING", "ROUGH03"}}));
}

// 105 operations are added under A9; the k-th appears at index 6 + k. So index 15 is the ninth
// (ROUGH09), index 106 the hundredth (ROUGH100), and DRILLING, unselected, follows at index 112.
TEST_F(RenamePathTest, SequenceNumbersHaveTwoDigitsAtLeastAndAreNeverCut) {
    NXOpen::CAM::CAMSetup& setup = *nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work());
    Names selected;
    for (int i = 0; i < 105; ++i) {
        selected.push_back("OP" + std::to_string(i));
        nxhost::addCamOperation(setup, "PlanarMilling", "A9", selected.back());
    }
    rename("2", selected, {{"stringReorderInput", "ROUGH"}});
    const Names names = operationNames();
    ASSERT_EQ(names.size(), kSampleOperations.size() + 105);
    // A9 comes after CAVITY7 and before AABB's DRILLING.
    EXPECT_EQ(names[7], "ROUGH01");
    EXPECT_EQ(names[15], "ROUGH09");
    EXPECT_EQ(names[16], "ROUGH10");
    EXPECT_EQ(names[106], "ROUGH100");
    EXPECT_EQ(names[111], "ROUGH105");
    EXPECT_EQ(names[112], "DRILLING");
}

TEST_F(RenamePathTest, MasterNameAndSequenceRefusals) {
    // 126 characters plus a two-digit number reach the 128 limit exactly.
    const std::string longest(126, 'M');  // with two digits it is as long as the host's names get
    const struct {
        const char* name;
        Names selected;
        std::string master;
        const char* message;
        Names names;
    } cases[] = {
        {"no master name", {"DRILLING"}, "", "你指定的刀路主名称不能为空", kSampleOperations},
        {"nothing selected", {}, "ROUGH", "请选中一刀路进行重命名", kSampleOperations},
        {"a program group among them", {"CAVITY_MILL", "CAVITY7", "DRILLING"}, "ROUGH", "请选择刀路！",
         sampleWith({{"CAVITY_MILL", "ROUGH01"}})},
        {"a master name too long for the host", {"CAVITY_MILL", "DRILLING"}, longest + "M",
         "刀路主名称太长，加上序号后超出了名称的长度限制", kSampleOperations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        rename("2", c.selected, {{"stringReorderInput", c.master}}, true);
        EXPECT_EQ(messages(), Names{c.message});
        EXPECT_EQ(closedBy(), "Cancel");
        EXPECT_EQ(operationNames(), c.names);
    }

    // The 126-character master is accepted with two operations, since both numbers have two
    // digits.
    restart();
    rename("2", {"CAVITY_MILL", "DRILLING"}, {{"stringReorderInput", longest}});
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_EQ(operationNames(), sampleWith({{"CAVITY_MILL", longest + "01"}, {"DRILLING", longest + "02"}}));
}

// The hundredth number has three digits, so 126 plus 3 is 129, over the limit. The check covers
// the widest number first, so not even OP0 is renamed.
TEST_F(RenamePathTest, AMasterNameIsCheckedForTheWidestNumberBeforeAnyRenaming) {
    NXOpen::CAM::CAMSetup& setup = *nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work());
    Names selected;
    for (int i = 0; i < 100; ++i) {
        selected.push_back("OP" + std::to_string(i));
        nxhost::addCamOperation(setup, "PlanarMilling", "A9", selected.back());
    }
    // The first 99 names would fit; the hundredth has three digits and would not.
    rename("2", selected, {{"stringReorderInput", std::string(126, 'M')}}, true);
    EXPECT_EQ(messages(), Names{"刀路主名称太长，加上序号后超出了名称的长度限制"});
    const Names names = operationNames();
    ASSERT_EQ(names.size(), kSampleOperations.size() + 100);
    EXPECT_EQ(names[7], "OP0");
    EXPECT_EQ(names[106], "OP99");
}

TEST_F(RenamePathTest, HostRefusalsAreShownAndEarlierNamesKept) {
    // 129 characters, one over the host's 128-byte limit.
    const std::string tooLong(129, 'N');
    const struct {
        const char* name;
        const char* way;
        Names selected;
        std::vector<std::pair<const char*, std::string>> fields;
        std::function<void()> arrange;
        std::string box;
        Names names;
    } cases[] = {
        // Only the host's duplicate-name refusal has the fixed text; other refusals keep the host's.
        {"a name another object has", "0", {"DRILLING"}, {{"stringSingleInput", "face_milling"}}, [] {},
         "NXException: 已经有了相同的名称！", kSampleOperations},
        {"a name a group has", "0", {"DRILLING"}, {{"stringSingleInput", "CAVITY7"}}, [] {},
         "NXException: 已经有了相同的名称！", kSampleOperations},
        {"a name too long for the host", "0", {"DRILLING"}, {{"stringSingleInput", tooLong}}, [] {},
         "NXException: The name " + tooLong + " is longer than 128 bytes", kSampleOperations},
        {"another host error", "0", {"DRILLING"}, {{"stringSingleInput", "NEW"}},
         [] { nxhost::injectFault("CAMObject::SetName", FaultKind::HostException, 1005); },
         "NXException: injected fault in CAMObject::SetName", kSampleOperations},
        {"a standard exception", "0", {"DRILLING"}, {{"stringSingleInput", "NEW"}},
         [] { nxhost::injectFault("CAMObject::SetName", FaultKind::StandardException); },
         "Block Styler: injected fault in CAMObject::SetName", kSampleOperations},
        // ROUGH02 is taken by the operation renamed to it first: the sequence stops there.
        {"a sequence name another operation has", "2", {"CAVITY_MILL", "ZLEVEL_PROFILE", "DRILLING"},
         {{"stringReorderInput", "ROUGH"}},
         [] {
             nxhost::addCamGroup(*nxhost::camSetupOf(*NXOpen::Session::GetSession()->Parts()->Work()), "NC_PROGRAM", "ROUGH02");
         },
         "NXException: 已经有了相同的名称！", sampleWith({{"CAVITY_MILL", "ROUGH01"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Runs before the button press, so the injected fault or the extra ROUGH02 group is
        // already in place when the dialog renames.
        c.arrange();
        rename(c.way, c.selected, c.fields, true);
        EXPECT_EQ(boxTexts(), Names{c.box});
        // The first box's code is 0 in every case, including the injected host fault with code
        // 1005.
        EXPECT_EQ(boxes().front().code, 0);
        EXPECT_EQ(closedBy(), "Cancel");
        // Renames made before a host refusal stay; in the sequence case, CAVITY_MILL keeps ROUGH01
        // and DRILLING is never reached.
        EXPECT_EQ(operationNames(), c.names);
    }
}

}  // namespace
