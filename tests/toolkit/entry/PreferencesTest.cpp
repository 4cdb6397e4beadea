// The preferences dialog: list files opened in Notepad, the standard-parts folder, the XML file.
#include <sys/stat.h>
#include <unistd.h>

#include "DialogDirs.hxx"
#include "FileConditions.hxx"
#include "ToolkitTest.hxx"
#include "nxhost/Faults.hxx"

namespace {

using nxhost::EventKind;
using nxhost::FaultKind;
using zentrik::testing::ToolkitTest;

class PreferencesTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        openNewPart();
    }
    void pressPreferences() { press("ZENTRIK_TOOLKITS_CONFIG"); }
    std::string preferencesFile() const {
        return const_cast<PreferencesTest*>(this)->install().configurations("zentrikToolKitsPreferences.xml");
    }
};

std::string expectedXml(const std::string& folderAttribute) {
    return "<?xml version=\"1.0\" ?>\n"
           "<zentrikToolKitsPreferences>\n"
           "    <NodeProjectInitAttr3 buttonCustomerList=\"客户列表\" buttonDesignerList=\"设计人员列表\" "
           "buttonProductCN=\"产品中文目录\" buttonProductEN=\"产品英文目录\" buttonMaterialList=\"产品材料库\" "
           "buttonProductHB=\"产品硬度表\" />\n"
           "    <explorerNodeImportParts nativeFolderBrowserImportParts=" + folderAttribute + " />\n"
           "</zentrikToolKitsPreferences>\n";
}

TEST_F(PreferencesTest, RegistersItsHandlersInTheFrameOrder) {
    nxhost::user().cancel();
    pressPreferences();
    auto shown = nxhost::eventsOf(EventKind::DialogShown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "apply,ok,update,initialize,dialogShown");
}

TEST_F(PreferencesTest, ListButtonsOpenTheirFilesInNotepad) {
    const std::pair<const char*, const char*> buttons[] = {
        {"buttonCustomerList", "Customers.dat"},   {"buttonDesignerList", "Designers.dat"},
        {"buttonProductCN", "ProductNameCN.dat"},  {"buttonProductEN", "ProductNameEN.dat"},
        {"buttonMaterialList", "ProductMaterial.dat"}, {"buttonProductHB", "ProductHB.dat"},
    };
    std::vector<std::string> expected;
    for (const auto& [button, file] : buttons) {
        nxhost::user().press(button);
        expected.push_back("notepad.exe " + install().configurations(file));
    }
    nxhost::user().press("buttonCustomerList").cancel();
    expected.push_back("notepad.exe " + install().configurations("Customers.dat"));
    pressPreferences();
    EXPECT_EQ(processes(), expected);
    for (const auto& process : nxhost::eventsOf(EventKind::Process)) EXPECT_EQ(process.code, 5);
    EXPECT_TRUE(messages().empty());
}

TEST_F(PreferencesTest, MissingListFileIsReportedOnceAndNotepadIsNotStarted) {
    install().remove("configurations/Designers.dat");
    nxhost::user().press("buttonDesignerList").cancel();
    pressPreferences();
    EXPECT_EQ(messages(), std::vector<std::string>{"配置文件不存在，请联系Zentrik管理员!"});
    EXPECT_TRUE(processes().empty());
}

TEST_F(PreferencesTest, FailedExistenceTestShowsTheButtonsOwnMessage) {
    nxhost::injectFault("UF_CFI_ask_file_exist", FaultKind::ErrorStatus, 4);
    nxhost::user().press("buttonProductHB").cancel();
    pressPreferences();
    EXPECT_EQ(messages(), (std::vector<std::string>{"配置文件不存在，请联系Zentrik管理员!", "打开产品硬度表文件失败!"}));
    EXPECT_TRUE(processes().empty());
}

TEST_F(PreferencesTest, FolderStartsAtTheDataFolderAndOkWritesThePreferences) {
    nxhost::user().ok();
    pressPreferences();
    EXPECT_EQ(nxhost::testing::readFile(preferencesFile()), expectedXml("\"" + install().root() + "/Data\""));
    auto closed = nxhost::eventsOf(EventKind::DialogClosed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].text, "OK");
}

TEST_F(PreferencesTest, PickedFolderIsWrittenAndReservedCharactersAreEscaped) {
    const std::string picked = "/srv/标准件 & \"库\"";
    nxhost::user().set("nativeFolderBrowserImportParts", picked).apply().cancel();
    pressPreferences();
    // An attribute holding a double quote is printed between single quotes.
    EXPECT_EQ(nxhost::testing::readFile(preferencesFile()), expectedXml("'/srv/标准件 &amp; &quot;库&quot;'"));
}

TEST_F(PreferencesTest, UnwritableFileKeepsTheDialogOpen) {
    install().write("configurations/zentrikToolKitsPreferences.xml/blocker", "");  // a folder where the file goes
    nxhost::user().ok().cancel();
    pressPreferences();
    EXPECT_EQ(messages(), std::vector<std::string>{"写入XML文件失败！"});
    auto closed = nxhost::eventsOf(EventKind::DialogClosed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].text, "Cancel") << "OK must leave the dialog open after a failed write";
}

// The preferences file shared through a link to a folder that takes no new file: OK writes the
// linked file in place, the link stays and the file keeps its mode.
TEST_F(PreferencesTest, OkWritesThroughALinkIntoAFolderThatTakesNoNewFile) {
    nxhost::testing::ScratchDir shared;
    const std::string target = shared.file("zentrikToolKitsPreferences.xml");
    nxhost::testing::writeFile(target, "<old/>\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    install().remove("configurations/zentrikToolKitsPreferences.xml");
    ASSERT_EQ(::symlink(target.c_str(), preferencesFile().c_str()), 0);
    {
        nxhost::testing::ScopedFolderWithoutNewFiles locked(shared.path());
        if (!locked.unchangeable()) GTEST_SKIP() << "cannot make a folder refuse new files here";
        nxhost::user().ok();
        pressPreferences();
    }
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(nxhost::testing::readFile(target), expectedXml("\"" + install().root() + "/Data\""));
    struct stat entry {};
    ASSERT_EQ(::lstat(preferencesFile().c_str(), &entry), 0);
    EXPECT_TRUE(S_ISLNK(entry.st_mode)) << "the link stays a link";
    ASSERT_EQ(::stat(target.c_str(), &entry), 0);
    EXPECT_EQ(entry.st_mode & 07777, 0640u);
    EXPECT_EQ(closedBy(), "OK");
}

TEST_F(PreferencesTest, ExceptionInApplyDuringOkShowsOneBoxAndKeepsTheDialogOpen) {
    // A layout whose explorer has another id: the apply that OK runs throws when it needs it.
    nxhost::testing::DialogDirs dirs;
    dirs.writeEdited("zentrikToolKits_Preferences.dlx", "id=\"explorerRoot\" type=\"Explorer\"", "id=\"explorerRoot2\" type=\"Explorer\"");
    nxhost::user().ok().cancel();
    pressPreferences();
    int applyBoxes = 0;
    for (const auto& box : boxes()) {
        EXPECT_EQ(box.title, "Block Styler");
        if (box.text == "The dialog has no block explorerRoot") ++applyBoxes;
    }
    EXPECT_EQ(applyBoxes, 1) << "shown by apply, not again by OK\n" << transcript();
    EXPECT_EQ(nxhost::eventsOf(EventKind::DialogClosed).at(0).text, "Cancel");
}

// A procedural call that fails inside apply answers a status: the preferences are not written, the
// user is told, and the dialog stays open.
TEST_F(PreferencesTest, AFailedHostCallInApplyKeepsTheDialogOpen) {
    allowHostErrors();
    // The preferences path asks for the install folder: fail that one call.
    nxhost::injectFault("UF_translate_variable", FaultKind::StandardException, 1, /*skip=*/2);
    nxhost::user().ok().cancel();
    pressPreferences();
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_EQ(messages(), std::vector<std::string>{"写入XML文件失败！"});
    EXPECT_EQ(nxhost::eventsOf(EventKind::DialogClosed).at(0).text, "Cancel");
}

TEST_F(PreferencesTest, LayoutWithoutABlockIsReportedByName) {
    nxhost::testing::DialogDirs dirs;
    dirs.writeEdited("zentrikToolKits_Preferences.dlx", "id=\"buttonProductHB\" type=\"Button\"",
                     "id=\"buttonProductHB\" type=\"Tree\"");
    nxhost::user().press("buttonCustomerList").ok();
    pressPreferences();
    auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].text, "The dialog layout lacks the block(s) buttonProductHB (Button)");
    // The rest of the dialog still works.
    EXPECT_EQ(processes().size(), 1u);
    EXPECT_TRUE(nxhost::testing::readFile(preferencesFile()).find("buttonProductHB") == std::string::npos);
}

}  // namespace
