// The project wizard before the finish: its handlers, the lists it fills from the list files and
// its fixed tables, the pages the user turns and the help texts.
#include "ProjectInitTest.hxx"

namespace {

using nxhost::EventKind;
using zentrik::testing::ProjectInitTest;

constexpr const char* kListFileMessage = "配置文件打开失败，请联系Zentrik管理员!";

// The properties the scripted user's "show" recorded for a block.
std::string shownProperties(const std::string& block) {
    for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::BlockProperties))
        if (event.title == block) return event.text;
    return "(not shown)";
}

void showAll(const std::vector<std::string>& blocks) {
    for (const std::string& block : blocks) nxhost::user().add({"show", {block}});
}

std::string listItems(const std::vector<std::string>& items) {
    std::string text = "ListItems=[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", \"" : "\"") + items[i] + "\"";
    return text + "]";
}

struct ListBlock {
    const char* block;
    const char* file;
};
const ListBlock kListBlocks[] = {
    {"stringCustomer", "Customers.dat"},         {"stringDesigner", "Designers.dat"},
    {"stringProductMaterial", "ProductMaterial.dat"}, {"stringProductNameCN", "ProductNameCN.dat"},
    {"stringProjectNameEN", "ProductNameEN.dat"}, {"stringProductHD", "ProductHB.dat"},
};

TEST_F(ProjectInitTest, RegistersItsHandlersInTheFrameOrder) {
    nxhost::user().cancel();
    pressProjectInit();
    auto shown = nxhost::eventsOf(EventKind::DialogShown);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "zentrikToolKits_projectInit.dlx");
    EXPECT_EQ(shown[0].text, "apply,ok,update,initialize,dialogShown");
    EXPECT_TRUE(boxes().empty()) << transcript();
}

// Every line of a list file but a comment is an item, an empty one included, in file order; a
// CR ending a line is not part of the item; a line starting with a blank and "#" stays.
TEST_F(ProjectInitTest, EachListComesFromItsFile) {
    std::vector<std::vector<std::string>> expected;
    for (std::size_t i = 0; i < std::size(kListBlocks); ++i) {
        const std::string own = std::to_string(i);
        install().write(std::string("configurations/") + kListBlocks[i].file,
                        "# 注释\r\n甲" + own + "\r\n\r\n #乙" + own + "\n丙 " + own + "\n");
        expected.push_back({"甲" + own, "", " #乙" + own, "丙 " + own});
    }
    std::vector<std::string> blocks;
    for (const ListBlock& list : kListBlocks) blocks.push_back(list.block);
    showAll(blocks);
    nxhost::user().cancel();
    pressProjectInit();
    for (std::size_t i = 0; i < std::size(kListBlocks); ++i)
        EXPECT_NE(shownProperties(kListBlocks[i].block).find(listItems(expected[i])), std::string::npos)
            << kListBlocks[i].block << ": " << shownProperties(kListBlocks[i].block);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ProjectInitTest, TemplateAndRuleListsAreTheFixedTextsAndNoFieldHasADefault) {
    showAll({"stringTemplate", "stringTemplateRule", "stringProjectNumber", "stringCreateDate", "FolderBrowserProject"});
    nxhost::user().cancel();
    pressProjectInit();
    EXPECT_NE(shownProperties("stringTemplate").find(listItems({"Zentrik注塑模模板", "Zentrik单零件模板", "Zentrik-A0-图模板"})),
              std::string::npos)
        << shownProperties("stringTemplate");
    EXPECT_NE(shownProperties("stringTemplateRule").find(listItems({"[项目编号]_[产品名称]", "[产品名称]_[项目编号]"})),
              std::string::npos)
        << shownProperties("stringTemplateRule");
    for (const char* block : {"stringTemplate", "stringTemplateRule", "stringProjectNumber", "stringCreateDate"})
        EXPECT_NE(shownProperties(block).find("Value=\"\""), std::string::npos) << block << ": " << shownProperties(block);
    EXPECT_NE(shownProperties("FolderBrowserProject").find("Path=\"\""), std::string::npos) << shownProperties("FolderBrowserProject");
}

// A list file that does not open gives the reader's message and an empty list; the files after it
// are still read.
TEST_F(ProjectInitTest, MissingListFilesLeaveTheirListsEmpty) {
    install().remove("configurations/Customers.dat");
    install().remove("configurations/ProductHB.dat");
    install().write("configurations/Designers.dat", "张伟\n");
    install().write("configurations/ProductNameEN.dat", "CORE INSERT\n");
    showAll({"stringCustomer", "stringDesigner", "stringProjectNameEN", "stringProductHD"});
    nxhost::user().cancel();
    pressProjectInit();
    EXPECT_EQ(messages(), (std::vector<std::string>{kListFileMessage, kListFileMessage}));
    EXPECT_NE(shownProperties("stringCustomer").find("ListItems=[]"), std::string::npos) << shownProperties("stringCustomer");
    EXPECT_NE(shownProperties("stringProductHD").find("ListItems=[]"), std::string::npos) << shownProperties("stringProductHD");
    EXPECT_NE(shownProperties("stringDesigner").find(listItems({"张伟"})), std::string::npos);
    EXPECT_NE(shownProperties("stringProjectNameEN").find(listItems({"CORE INSERT"})), std::string::npos);
    EXPECT_EQ(closedWith(), "Cancel");
}

// The user pages freely; turning a page and pressing the date button change nothing and bring no
// message, and every page has what it promises.
TEST_F(ProjectInitTest, ThePagesTurnFreelyAndCarryTheirHelpTexts) {
    showAll({"labelHelp01", "labelHelp02"});
    nxhost::user()
        .set("stringProjectNumber", "P7")
        .press("buttonGetDate")
        .next()
        .set("stringProductSize", "10x20")
        .back()
        .step("wizardStepTemplate")
        .set("stringTemplate", "x")
        .step("2")
        .set("stringProductVersion", "B")
        .cancel();
    pressProjectInit();
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_TRUE(filesIn(projectFolder()).empty());
    for (const char* label : {"labelHelp01", "labelHelp02"}) {
        const std::string shown = shownProperties(label);
        EXPECT_EQ(shown.rfind("Label ", 0), 0u) << shown;
        EXPECT_EQ(shown.find("Label=\"\""), std::string::npos) << label << " has no help text";
    }
    EXPECT_EQ(closedWith(), "Cancel");
}

}  // namespace
