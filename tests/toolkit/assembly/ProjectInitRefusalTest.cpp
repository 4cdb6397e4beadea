// The finish's refusals, in the order they are checked: each shows its message, keeps the wizard
// open and leaves the project folder, the templates and the session's parts as they were.
#include <filesystem>

#include "NXOpen/Session.hxx"
#include "ProjectInitTest.hxx"

namespace {

using nxhost::EventKind;
using zentrik::testing::ProjectInitTest;
using zentrik::testing::WizardInput;

constexpr const char* kNoNumber = "必须输入项目编号!";
constexpr const char* kNumberNotInAFileName =
    "项目编号会成为文件名的一部分：不能是“.”或“..”，也不能含有 \\ / : * ? \" < > | 或控制字符，由它得到的文件名也不能是设备名（con、prn、aux、nul、com1–com9、lpt1–lpt9）!";
constexpr const char* kNumberTooLong = "项目编号太长：最多 98 个字节!";
constexpr const char* kNoFolder = "克隆后的文件路径未指定!";
constexpr const char* kBadTemplate = "选择克隆模板有误!";
constexpr const char* kBadRule = "选择克隆规则有误!";

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

TEST_F(ProjectInitTest, RefusalsComeInTheirOrderAndKeepTheWizardOpen) {
    struct Case {
        const char* why;
        void (*change)(WizardInput&);
        std::string message;
    };
    const Case cases[] = {
        // An empty number is refused before the folder, the template or the rule is looked at.
        {"no number and nothing else", [](WizardInput& in) { in = WizardInput{}; }, kNoNumber},
        {"no number", [](WizardInput& in) { in.projectNumber.clear(); }, kNoNumber},
        // A number that cannot be part of a file name is refused before the folder is looked at.
        {"slash", [](WizardInput& in) { in.projectNumber = "P1/00"; in.folder.clear(); }, kNumberNotInAFileName},
        {"backslash", [](WizardInput& in) { in.projectNumber = "P1\\00"; }, kNumberNotInAFileName},
        {"colon", [](WizardInput& in) { in.projectNumber = "C:P100"; }, kNumberNotInAFileName},
        {"star", [](WizardInput& in) { in.projectNumber = "P*"; }, kNumberNotInAFileName},
        {"question mark", [](WizardInput& in) { in.projectNumber = "P?"; }, kNumberNotInAFileName},
        {"quote", [](WizardInput& in) { in.projectNumber = "P\"1"; }, kNumberNotInAFileName},
        {"less than", [](WizardInput& in) { in.projectNumber = "P<1"; }, kNumberNotInAFileName},
        {"greater than", [](WizardInput& in) { in.projectNumber = "P>1"; }, kNumberNotInAFileName},
        {"bar", [](WizardInput& in) { in.projectNumber = "P|1"; }, kNumberNotInAFileName},
        {"tab", [](WizardInput& in) { in.projectNumber = "P\t1"; }, kNumberNotInAFileName},
        {"delete character", [](WizardInput& in) { in.projectNumber = "P\x7f"; }, kNumberNotInAFileName},
        {"dot", [](WizardInput& in) { in.projectNumber = "."; }, kNumberNotInAFileName},
        {"dot dot", [](WizardInput& in) { in.projectNumber = ".."; }, kNumberNotInAFileName},
        {"99 bytes", [](WizardInput& in) { in.projectNumber = repeated("P", 99); in.folder.clear(); }, kNumberTooLong},
        {"33 Chinese characters (99 bytes)", [](WizardInput& in) { in.projectNumber = repeated("项", 33); }, kNumberTooLong},
        // An empty folder is refused before the template is looked at.
        {"no folder", [](WizardInput& in) { in.folder.clear(); in.templateText = "x"; }, kNoFolder},
        {"no template", [](WizardInput& in) { in.templateText.clear(); in.rule = "x"; }, kBadTemplate},
        {"template one character off", [](WizardInput& in) { in.templateText = "Zentrik注塑模模版"; in.rule = "x"; }, kBadTemplate},
        {"template with a trailing blank", [](WizardInput& in) { in.templateText = "Zentrik单零件模板 "; }, kBadTemplate},
        {"no rule", [](WizardInput& in) { in.rule.clear(); }, kBadRule},
        {"rule one character off", [](WizardInput& in) { in.rule = "[项目编号]-[产品名称]"; }, kBadRule},
        // Number first, a number whose first piece is a device's name makes file names the
        // platform keeps for that device ("con.1_zentrikAss.prt"), in any letter case.
        {"con before a dot", [](WizardInput& in) { in.projectNumber = "con.1"; }, kNumberNotInAFileName},
        {"COM3 before a dot", [](WizardInput& in) { in.projectNumber = "COM3.2024"; }, kNumberNotInAFileName},
        {"Lpt9 before a dot", [](WizardInput& in) { in.projectNumber = "Lpt9."; }, kNumberNotInAFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        nxhost::resetSession();
        openNewPart();
        WizardInput input = completeInput();
        c.change(input);
        enter(input, true);
        pressProjectInit();
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        for (const nxhost::HostEvent& message : nxhost::eventsOf(EventKind::Message)) EXPECT_EQ(message.code, 1);
        EXPECT_EQ(closedWith(), "Cancel") << "the refused finish keeps the wizard open";
        EXPECT_TRUE(filesIn(projectFolder()).empty());
        EXPECT_TRUE(partsOpenedBesidesTheWorkPart().empty()) << "no template was loaded";
        EXPECT_TRUE(nxhost::eventsOf(EventKind::UndoMark).empty());
    }
}

// Numbers that are fine in a file name, up to 98 bytes, are taken.
TEST_F(ProjectInitTest, NumbersUpToNinetyEightBytesAreTaken) {
    struct Case {
        std::string number;
        const char* rule;
        std::string file;
    };
    const Case cases[] = {
        {repeated("P", 98), zentrik::testing::kNumberFirstRule, repeated("P", 98) + "_piecePart.prt"},
        {repeated("项", 32) + "P1", zentrik::testing::kNumberFirstRule, repeated("项", 32) + "P1_piecePart.prt"},
        {"P 100", zentrik::testing::kNumberFirstRule, "P 100_piecePart.prt"},
        {"项目-2024.1", zentrik::testing::kNumberFirstRule, "项目-2024.1_piecePart.prt"},
        // A device's name within a longer first piece, or after the template's name, is no
        // device's name.
        {"con", zentrik::testing::kNumberFirstRule, "con_piecePart.prt"},
        {"NUL.1", zentrik::testing::kNumberLastRule, "piecePart_NUL.1.prt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        startAgain();
        WizardInput input = completeInput();
        input.projectNumber = c.number;
        input.templateText = zentrik::testing::kPieceTemplate;
        input.rule = c.rule;
        enter(input, false);
        pressProjectInit();
        EXPECT_TRUE(messages().empty()) << transcript();
        EXPECT_EQ(filesIn(projectFolder()), std::vector<std::string>{c.file});
        EXPECT_EQ(closedWith(), "OK");
    }
}

// A second finish into the same folder would open the first project and write over its data: it is
// refused before anything is cloned. File names are compared without regard to letter case.
TEST_F(ProjectInitTest, AnExistingTopFileInTheFolderIsNeverOverwritten) {
    struct Case {
        const char* rule;
        const char* top;       // the top file the wizard would write
        const char* existing;  // the file already in the folder
    };
    const Case cases[] = {
        {zentrik::testing::kNumberFirstRule, "P100_zentrikAss.prt", "P100_zentrikAss.prt"},
        {zentrik::testing::kNumberLastRule, "zentrikAss_P100.prt", "zentrikAss_P100.prt"},
        {zentrik::testing::kNumberFirstRule, "P100_zentrikAss.prt", "p100_ZENTRIKASS.PRT"},
    };
    for (const auto& [rule, top, existing] : cases) {
        SCOPED_TRACE(existing);
        startAgain();
        nxhost::testing::writeFile(inProject(existing), "the first project");
        WizardInput input = completeInput();
        input.rule = rule;
        enter(input, true);
        pressProjectInit();
        EXPECT_EQ(messages(), std::vector<std::string>{std::string("项目目录中已有顶层文件 ") + top +
                                                       "，已有的项目不会被覆盖，请换一个项目编号或项目目录!"});
        EXPECT_EQ(filesIn(projectFolder()), std::vector<std::string>{existing});
        EXPECT_EQ(nxhost::testing::readFile(inProject(existing)), "the first project");
        EXPECT_TRUE(partsOpenedBesidesTheWorkPart().empty());
        EXPECT_EQ(closedWith(), "Cancel");
    }
}

// The user finishes once, then presses finish again: the second finish is refused and the first
// project stays as it was.
TEST_F(ProjectInitTest, ASecondFinishOfTheSameProjectIsRefused) {
    enter(completeInput(), false);
    pressProjectInit();
    ASSERT_TRUE(messages().empty()) << transcript();
    NXOpen::BasePart* top = NXOpen::Session::GetSession()->Parts()->Display();
    ASSERT_NE(top, nullptr);
    top->Save();
    const std::string saved = nxhost::testing::readFile(inProject("P100_zentrikAss.prt"));
    const std::vector<std::string> files = filesIn(projectFolder());

    NXOpen::Session::GetSession()->Parts()->SetDisplay(
        dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->FindObject(formerWorkPart())));
    WizardInput second = completeInput();
    second.customer = "另一个客户";
    enter(second, true);
    pressProjectInit();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind("项目目录中已有顶层文件 P100_zentrikAss.prt", 0), 0u) << messages()[0];
    EXPECT_EQ(filesIn(projectFolder()), files);
    EXPECT_EQ(nxhost::testing::readFile(inProject("P100_zentrikAss.prt")), saved);
}

}  // namespace
