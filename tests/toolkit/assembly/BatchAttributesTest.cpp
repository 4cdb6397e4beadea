// Batch part attributes: the attribute table from the settings file, the file list (folders, single
// files, delete, clear; never the displayed part), and OK writing every listed part to disk; a part
// that does not open, take the attributes or save is named, left as it is, and the batch goes on.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../entry/ToolkitTest.hxx"
#include "NXOpen/BasePart.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NewPartFile.hxx"
#include "TempInstall.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "nxhost/ShownBlocks.hxx"

namespace {

using namespace NXOpen;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;
using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

constexpr const char* kButton = "ZENTRIK_BATCHATTRADD_BTN";
constexpr const char* kFileList = "tree_controlFileList";
constexpr const char* kTable = "tree_controlAttr";
constexpr const char* kDone = "设置属性完成";

class BatchAttributes : public zentrik::testing::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        std::filesystem::create_directories(folder_);
        for (const char* name : {"shown.prt", "parts/b.prt", "parts/A.PRT", "parts/c.Prt"})
            nxhost::testing::writeNewPart(scratch().file(name), 1, [](Part&) {});
        writeFile(scratch().file("parts/notes.txt"), "not a part");
        std::filesystem::create_directories(scratch().file("parts/sub.prt"));
        writeSettings("客户=华东精密\n版本=A01\n");
    }

    void writeSettings(const std::string& text) { install().write("configurations/partBatchAttr.dat", text); }

    // The part displayed when the command starts.
    void openShownPart() {
        PartCollection* parts = Session::GetSession()->Parts();
        parts->SetDisplay(dynamic_cast<Part*>(parts->Open(shown())));
    }
    std::string shown() { return scratch().file("shown.prt"); }
    std::string part(const std::string& name) { return scratch().file("parts/" + name); }

    // The rows of a tree the user last looked at, each as its cells.
    static Rows rowsOf(const std::string& tree) {
        Rows rows;
        for (const nxhost::ShownTreeNode& node : lastLookAt(tree).nodes) rows.push_back(node.cells);
        return rows;
    }
    // Every look the user took at the file list, as its first cells.
    static std::vector<Texts> fileListLooks() {
        std::vector<Texts> looks;
        for (const nxhost::ShownBlock& shown : nxhost::shownBlocks()) {
            if (shown.id != kFileList) continue;
            Texts names;
            for (const nxhost::ShownTreeNode& node : shown.nodes) names.push_back(node.cells.at(0));
            looks.push_back(names);
        }
        return looks;
    }

    // The string attributes of a part file as read from disk (the part must not be loaded).
    static std::map<std::string, std::string> attributesOnDisk(const std::string& path, const Texts& titles) {
        PartCollection* parts = Session::GetSession()->Parts();
        EXPECT_EQ(parts->FindObject(path), nullptr) << path << " is still loaded";
        BasePart* part = parts->Open(path);
        std::map<std::string, std::string> found;
        for (const std::string& title : titles)
            if (part->HasUserAttribute(title, BasePart::AttributeTypeString, -1))
                found[title] = part->GetStringAttribute(title).str();
        parts->Close(part);
        return found;
    }

private:
    std::string folder_ = scratch().file("parts");
};

// The attribute table: one row per usable line of the settings file, in the file's order.
TEST_F(BatchAttributes, TheSettingsFileFillsTheTable) {
    struct Case {
        const char* name;
        std::string settings;
        Rows rows;
        Texts messages;
    };
    const Case cases[] = {
        {"title=value lines, in the file's order", "客户=华东精密\n版本=A01\n材料=NAK80\n",
         {{"客户", "华东精密"}, {"版本", "A01"}, {"材料", "NAK80"}}, {}},
        {"comment and empty lines are skipped", "# 属性\n\n材料=NAK80\n", {{"材料", "NAK80"}}, {}},
        {"a blank before # makes a line", " #备注=1\n", {{" #备注", "1"}}, {}},
        {"a line ending with = gives an empty value", "客户=\n", {{"客户", ""}}, {}},
        {"two = give the text between them as the value", "版本=A=B\n", {{"版本", "A"}}, {}},
        {"a line without = is skipped", "只有标题\n版本=A01\n", {{"版本", "A01"}}, {}},
        {"a line with an empty title is skipped", "=值\n版本=A01\n", {{"版本", "A01"}}, {}},
        {"CR LF line ends", "客户=华东\r\n版本=A01\r\n", {{"客户", "华东"}, {"版本", "A01"}}, {}},
        {"a title twice gives two rows", "版本=A01\n版本=B02\n", {{"版本", "A01"}, {"版本", "B02"}}, {}},
        {"no usable line", "# 只有注释\n只有标题\n", {}, {"没有指定的属性"}},
        // As a Windows editor saves the file: the mark is no part of the comment line.
        {"a byte-order mark before the first line", "\xEF\xBB\xBF# 批量添加零件属性：标题=默认值\n材料=NAK80\n",
         {{"材料", "NAK80"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        writeSettings(c.settings);
        openShownPart();
        nxhost::user().add({"show", {kTable}});
        nxhost::user().cancel();
        press(kButton);
        EXPECT_EQ(rowsOf(kTable), c.rows);
        EXPECT_EQ(messages(), c.messages);
    }
}

// A settings file that is there but cannot be read is not reported missing: the host names it with
// the system's reason, the reader says it did not open, and the table stays empty.
TEST_F(BatchAttributes, ASettingsFileThatCannotBeReadIsNotCalledMissing) {
    const std::string path = install().configurations("partBatchAttr.dat");
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string why;
    };
    const Case cases[] = {
        {"a link to itself",
         [&] {
             install().remove("configurations/partBatchAttr.dat");
             std::filesystem::create_symlink("partBatchAttr.dat", path);
         },
         "cannot be read (Too many levels of symbolic links)"},
        {"no read permission", [] { nxhost::injectFault("readInstallFile", nxhost::FaultKind::ErrorStatus, EACCES); },
         "cannot be read (Permission denied)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        c.make();
        openShownPart();
        nxhost::user().add({"show", {kTable}});
        nxhost::user().cancel();
        press(kButton);
        EXPECT_TRUE(rowsOf(kTable).empty());
        EXPECT_EQ(messages(), (Texts{"配置文件打开失败，请联系Zentrik管理员!", "没有指定的属性"}));
        const std::vector<nxhost::HostEvent> refused = nxhost::eventsOf(nxhost::EventKind::FileRefused);
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].title, path);
        EXPECT_EQ(refused[0].text, c.why);
    }
}

TEST_F(BatchAttributes, TheTablesColumnsAndAMissingSettingsFile) {
    openShownPart();
    nxhost::user().add({"show", {kTable}});
    nxhost::user().add({"show", {kFileList}});
    nxhost::user().cancel();
    press(kButton);
    const nxhost::ShownBlock table = lastLookAt(kTable);
    ASSERT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.columns[0].title, "属性名称");
    EXPECT_EQ(table.columns[0].width, 160);
    EXPECT_EQ(table.columns[0].resizePolicy, 0);
    EXPECT_EQ(table.columns[1].title, "属性值");
    EXPECT_EQ(table.columns[1].width, 200);
    EXPECT_EQ(table.columns[1].resizePolicy, 0);
    EXPECT_EQ(table.frozenColumn, 0);
    const nxhost::ShownBlock files = lastLookAt(kFileList);
    ASSERT_EQ(files.columns.size(), 1u);
    EXPECT_EQ(files.columns[0].title, "");
    EXPECT_EQ(files.columns[0].width, 200);
    EXPECT_EQ(files.columns[0].resizePolicy, 1);

    nxhost::resetSession();
    install().remove("configurations/partBatchAttr.dat");
    openShownPart();
    nxhost::user().add({"show", {kTable}});
    nxhost::user().cancel();
    press(kButton);
    EXPECT_EQ(messages(), Texts{"没有找到配置文件:" + install().configurations("partBatchAttr.dat")});
    EXPECT_TRUE(rowsOf(kTable).empty());
}

// The file list shows the part list in its order (bytes, so capitals first); the displayed part is
// never listed, a name is listed once (names differing in letter case are two), and delete and
// clear change list and tree together.
TEST_F(BatchAttributes, TheFileListFollowsAddDeleteAndClear) {
    std::filesystem::copy_file(shown(), part("shown.prt"));
    std::filesystem::copy_file(part("A.PRT"), part("a.prt"));
    openShownPart();
    // The displayed part's folder, which holds nothing else, then the folder of the other parts.
    nxhost::user().press("buttonAddPath").pick(scratch().path()).add({"show", {kFileList}});
    nxhost::user().press("buttonAddPath").pick(scratch().file("parts")).add({"show", {kFileList}});
    nxhost::user().press("buttonAddFile").pick(part("b.prt")).add({"show", {kFileList}});
    nxhost::user().press("buttonAddFile").pick(shown()).add({"show", {kFileList}});
    nxhost::user().treeClick(kFileList, "#2").press("buttonDelete").add({"show", {kFileList}});
    nxhost::user().press("buttonDelete").add({"show", {kFileList}});
    nxhost::user().press("buttonClear").add({"show", {kFileList}});
    nxhost::user().press("buttonAddFile").pick("none").add({"show", {kFileList}});
    nxhost::user().cancel();
    press(kButton);

    const std::vector<Texts> expected = {
        {},
        {part("A.PRT"), part("a.prt"), part("b.prt"), part("c.Prt"), part("shown.prt")},
        {part("A.PRT"), part("a.prt"), part("b.prt"), part("c.Prt"), part("shown.prt")},
        {part("A.PRT"), part("a.prt"), part("b.prt"), part("c.Prt"), part("shown.prt")},
        {part("A.PRT"), part("b.prt"), part("c.Prt"), part("shown.prt")},
        {part("A.PRT"), part("b.prt"), part("c.Prt"), part("shown.prt")},
        {},
        {},
    };
    EXPECT_EQ(fileListLooks(), expected);
    EXPECT_EQ(boxTexts(), (Texts{"Block Styler: 当前路径包含 " + shown() + "为当前打开文件，没有添加!",
                                 "Block Styler: 当前文件 " + shown() + "为当前打开文件，没有添加!"}));
    EXPECT_EQ(boxes().at(0).code, 1) << "a warning";
}

TEST_F(BatchAttributes, TheDisplayedPartIsRefusedInAnyLetterCase) {
    // The host's file names ignore letter case, so a name that differs from the displayed part's
    // only in letter case names the displayed part (here a copy stands in for it).
    openShownPart();
    std::string upper = shown();
    upper.replace(upper.size() - 9, 9, "SHOWN.PRT");
    writeFile(upper, readFile(shown()));
    nxhost::user().press("buttonAddFile").pick(upper).add({"show", {kFileList}});
    nxhost::user().cancel();
    press(kButton);
    EXPECT_EQ(fileListLooks(), std::vector<Texts>{{}});
    EXPECT_EQ(boxTexts(), Texts{"Block Styler: 当前文件 " + shown() + "为当前打开文件，没有添加!"});
}

// OK: every listed part gets every row as a string attribute (an edited value as edited, the first
// row of a title), is saved and closed; the displayed part is left alone, and a part the session
// had loaded is written like one opened from disk.
TEST_F(BatchAttributes, OkWritesEveryListedPartToDisk) {
    writeSettings("客户=华东精密\n版本=A01\n版本=B02\n项目编号=\n");
    PartCollection* parts = Session::GetSession()->Parts();
    parts->Open(part("c.Prt"));
    openShownPart();
    const std::string shownBefore = readFile(shown());
    nxhost::user().press("buttonAddPath").pick(scratch().file("parts"));
    nxhost::user().treeEdit(kTable, "项目编号", 1, "P100");
    nxhost::user().ok();
    press(kButton);

    EXPECT_EQ(messages(), (Texts{kDone, kDone, kDone}));
    const Texts titles = {"客户", "版本", "项目编号"};
    const std::map<std::string, std::string> expected = {{"客户", "华东精密"}, {"版本", "A01"}, {"项目编号", "P100"}};
    for (const char* name : {"A.PRT", "b.prt", "c.Prt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(parts->FindObject(part(name)), nullptr) << "closed";
        EXPECT_EQ(attributesOnDisk(part(name), titles), expected);
    }
    EXPECT_EQ(readFile(shown()), shownBefore);
    EXPECT_NE(parts->FindObject(shown()), nullptr) << "the displayed part stays loaded";
}

TEST_F(BatchAttributes, TheTitleColumnCannotBeEdited) {
    allowScriptErrors();
    openShownPart();
    nxhost::user().treeEdit(kTable, "客户", 0, "买方").add({"show", {kTable}});
    nxhost::user().cancel();
    press(kButton);
    ASSERT_EQ(scriptErrors().size(), 1u);
    EXPECT_NE(scriptErrors()[0].find("cannot be edited"), std::string::npos);
    EXPECT_EQ(rowsOf(kTable), (Rows{{"客户", "华东精密"}, {"版本", "A01"}}));
}

TEST_F(BatchAttributes, OkWithoutPartsOrCancelWritesNothing) {
    openShownPart();
    const auto before = readFile(part("b.prt"));
    nxhost::user().ok();
    press(kButton);
    EXPECT_EQ(boxTexts(), Texts{"Block Styler: 没有可选零件"});
    EXPECT_EQ(boxes().at(0).code, 0) << "an error";
    EXPECT_EQ(closedBy(), "OK");

    nxhost::resetSession();
    openShownPart();
    nxhost::user().press("buttonAddFile").pick(part("b.prt")).cancel();
    press(kButton);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(readFile(part("b.prt")), before);
}

// A part that does not open is named and skipped: nothing else is given its attributes, saved or
// closed in its place, and the parts after it are written.
TEST_F(BatchAttributes, APartThatDoesNotOpenIsNamedAndSkipped) {
    writeFile(part("b.prt"), "not a part file");
    openShownPart();
    const std::string shownBefore = readFile(shown());
    nxhost::user().press("buttonAddPath").pick(scratch().file("parts")).ok();
    press(kButton);
    EXPECT_EQ(messages(), (Texts{kDone, "零件打开失败，没有设置属性：" + part("b.prt"), kDone}));
    EXPECT_EQ(readFile(part("b.prt")), "not a part file");
    EXPECT_EQ(readFile(shown()), shownBefore);
    PartCollection* parts = Session::GetSession()->Parts();
    EXPECT_NE(parts->FindObject(shown()), nullptr);
    const std::map<std::string, std::string> expected = {{"客户", "华东精密"}, {"版本", "A01"}};
    EXPECT_EQ(attributesOnDisk(part("A.PRT"), {"客户", "版本"}), expected);
    EXPECT_EQ(attributesOnDisk(part("c.Prt"), {"客户", "版本"}), expected);
}

// A save that fails is named, claims no success, and leaves the part loaded with its attributes so
// that nothing is lost; the batch goes on. The same for attributes that cannot be set.
TEST_F(BatchAttributes, AFailedSaveOrAttributeIsNamedAndThePartStaysLoaded) {
    struct Case {
        const char* call;
        std::string message;
        bool keepsAttributes;
    };
    const Case cases[] = {
        {"BasePart::Save", "零件保存失败，属性没有写入文件，零件仍然打开：", true},
        {"BasePart::SetUserAttribute", "零件属性设置失败，零件没有保存，仍然打开：", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        nxhost::resetSession();
        openShownPart();
        const std::string before = readFile(part("b.prt"));
        // The second part of the list fails.
        nxhost::injectFault(c.call, nxhost::FaultKind::HostException, 1, c.keepsAttributes ? 1 : 2);
        nxhost::user().press("buttonAddPath").pick(scratch().file("parts")).ok();
        press(kButton);
        ASSERT_EQ(messages().size(), 3u);
        EXPECT_EQ(messages()[0], kDone);
        EXPECT_EQ(messages()[1].rfind(c.message + part("b.prt"), 0), 0u) << messages()[1];
        EXPECT_EQ(messages()[2], kDone);
        EXPECT_EQ(readFile(part("b.prt")), before);
        BasePart* failed = Session::GetSession()->Parts()->FindObject(part("b.prt"));
        ASSERT_NE(failed, nullptr) << "left loaded";
        EXPECT_EQ(failed->HasUserAttribute("客户", BasePart::AttributeTypeString, -1), c.keepsAttributes);
        EXPECT_EQ(attributesOnDisk(part("c.Prt"), {"客户"}).size(), 1u) << "the batch went on";
    }
}

}  // namespace
