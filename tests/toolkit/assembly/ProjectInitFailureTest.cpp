// What the finish does when the host fails it: the listing-window reports of the template's load
// failures and of the naming failures, a clone that reports an error, a top part that is missing
// or does not load whole, a component or attribute that cannot be written. Host memory the clone
// calls hand out goes back exactly once (the fixture fails a test that leaks a block or frees one
// twice).
#include <filesystem>

#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Session.hxx"
#include "ProjectInitTest.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"
#include "uf/uf_clone.h"
#include "uf/uf_part.h"

namespace {

namespace fs = std::filesystem;
using namespace NXOpen;
using nxhost::EventKind;
using nxhost::FaultKind;
using zentrik::testing::ProjectInitTest;
using zentrik::testing::WizardInput;

constexpr const char* kCloneFailed = "克隆报错";
constexpr const char* kLoadFailuresTitle = "加载失败详情列表:";
constexpr const char* kNamingFailuresTitle = "命名规则失败列表详情 failures:";

PartCollection& parts() { return *Session::GetSession()->Parts(); }

// Parts of the session other than the former work part.
std::vector<std::string> openedParts(const std::string& formerWorkPart) {
    std::vector<std::string> open;
    for (BasePart* part : parts().ToArray())
        if (part->FullPath().str() != formerWorkPart) open.push_back(part->FullPath().str());
    return open;
}

TEST_F(ProjectInitTest, TemplatePartsThatDoNotLoadAreListedAndNothingIsCloned) {
    fs::remove(templateFile("cavity_zentrik.prt"));
    fs::remove(templateFile("b_plate_zentrik.prt"));
    enter(completeInput(), true);
    pressProjectInit();
    EXPECT_EQ(listingLines(), (std::vector<std::string>{kLoadFailuresTitle, "  File not found", "  " + templateFile("b_plate_zentrik.prt"),
                                                        "  File not found", "  " + templateFile("cavity_zentrik.prt"), ""}));
    EXPECT_EQ(nxhost::eventsOf(EventKind::ListingOpened).size(), 1u);
    EXPECT_EQ(messages(), std::vector<std::string>{kCloneFailed});
    EXPECT_TRUE(filesIn(projectFolder()).empty());
    EXPECT_TRUE(openedParts(formerWorkPart()).empty()) << "the template parts the clone loaded are closed again";
    EXPECT_EQ(closedWith(), "Cancel");
}

TEST_F(ProjectInitTest, AMissingTemplateTopIsListedAsTheFailedLoad) {
    fs::remove(templateFile("piecePart.prt"));
    WizardInput input = completeInput();
    input.templateText = zentrik::testing::kPieceTemplate;
    enter(input, true);
    pressProjectInit();
    EXPECT_EQ(listingLines(),
              (std::vector<std::string>{kLoadFailuresTitle, "  File not found", "  " + templateFile("piecePart.prt"), ""}));
    EXPECT_EQ(messages(), std::vector<std::string>{kCloneFailed});
    EXPECT_TRUE(filesIn(projectFolder()).empty());
}

// A part the rule cannot name is reported after the rule is set and again by the clone itself;
// each report frees its own lists.
TEST_F(ProjectInitTest, NamingFailuresAreListedTwiceAndNothingIsCloned) {
    nxhost::testing::writeFile(inProject("P100_cavity.prt"), "another project's cavity");
    enter(completeInput(), true);
    pressProjectInit();
    const std::vector<std::string> report = {kNamingFailuresTitle, "  A file of the new name exists already",
                                             "  " + templateFile("cavity_zentrik.prt") + " -> " + inProject("P100_cavity.prt"), ""};
    std::vector<std::string> twice = report;
    twice.insert(twice.end(), report.begin(), report.end());
    EXPECT_EQ(listingLines(), twice);
    EXPECT_EQ(messages(), std::vector<std::string>{kCloneFailed});
    EXPECT_EQ(filesIn(projectFolder()), std::vector<std::string>{"P100_cavity.prt"});
    EXPECT_EQ(nxhost::testing::readFile(inProject("P100_cavity.prt")), "another project's cavity");
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
    EXPECT_TRUE(nxhost::eventsOf(EventKind::HostError).empty()) << "no list was freed twice";
}

// A clone call that fails, or a project folder the clone cannot write into, ends with the clone
// message; the wizard stays open and the UF bracket is closed. Where the host refused the clone for
// a reason of its own, that reason is a host error line beside the message.
TEST_F(ProjectInitTest, CloneErrorsEndTheFinishWithTheCloneMessage) {
    allowHostErrors();
    nxhost::testing::ScratchDir elsewhere;
    fs::create_directory(elsewhere.file("Moulds"));
    nxhost::testing::writeFile(elsewhere.file("notes.txt"), "not a folder");
    struct Case {
        const char* why;
        const char* call;  // a clone call made to fail; none when null
        std::string folder;
        std::vector<std::string> hostErrors;
    };
    const Case cases[] = {
        {"initialise fails", "UF_CLONE_initialise", "", {}},
        {"adding the assembly fails", "UF_CLONE_add_assembly", "", {}},
        {"the directory is refused", "UF_CLONE_set_def_directory", "", {}},
        {"the name rule is refused", "UF_CLONE_set_name_rule", "", {}},
        {"the clone is not performed", "UF_CLONE_perform_clone", "", {}},
        {"the folder does not exist", nullptr, "/no/such/project/folder",
         {"UF_CLONE_set_def_directory: the folder for the copies /no/such/project/folder does not exist"}},
        {"the folder exists under another letter case", nullptr, elsewhere.file("MOULDS"),
         {"UF_CLONE_set_def_directory: the folder for the copies " + elsewhere.file("MOULDS") + " does not exist; " +
          elsewhere.file("Moulds") + " differs from it only in letter case, and the copies' paths would not name their files"}},
        {"the folder is a file", nullptr, elsewhere.file("notes.txt"),
         {"UF_CLONE_set_def_directory: the folder for the copies " + elsewhere.file("notes.txt") + " is a file, not a folder"}},
        {"a copy cannot be written", "writePartFile", "",
         {"UF_CLONE_perform_clone: a copy could not be written, so none was kept: injected fault in writePartFile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        startAgain();
        if (c.call) nxhost::injectFault(c.call, FaultKind::ErrorStatus, UF_err_operation_failed);
        WizardInput input = completeInput();
        if (!c.folder.empty()) input.folder = c.folder;
        enter(input, true);
        pressProjectInit();
        EXPECT_EQ(messages(), std::vector<std::string>{kCloneFailed});
        std::vector<std::string> hostErrors;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::HostError)) hostErrors.push_back(event.text);
        EXPECT_EQ(hostErrors, c.hostErrors);
        EXPECT_TRUE(nxhost::eventsOf(EventKind::UndoMark).empty());
        EXPECT_EQ(closedWith(), "Cancel");
        EXPECT_TRUE(filesIn(projectFolder()).empty());
        EXPECT_EQ(nxhost::ufInitializeDepth(), 0);
    }
    EXPECT_EQ(filesIn(elsewhere.path()), (std::vector<std::string>{"Moulds", "notes.txt"}));
    // The operation is always ended: a new one opens after the failures above.
    EXPECT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), 0);
    EXPECT_EQ(UF_CLONE_terminate(), 0);
}

// The clone calls succeed but their records report a failure: a template part that did not load,
// or a part the name rule or the clone could not name. The report alone makes the clone failed, so
// the wizard neither opens the project nor writes its attributes.
TEST_F(ProjectInitTest, AFailureOnlyTheCloneRecordsReportIsAFailedClone) {
    struct Case {
        const char* why;
        const char* fault;  // the call whose record reports the failure
        int status;
        const char* reportTitle;
    };
    const Case cases[] = {
        {"a template part reported as not loaded", "UF_CLONE_add_assembly:report", UF_PART_err_file_not_found,
         kLoadFailuresTitle},
        {"a part the name rule cannot name", "UF_CLONE_set_name_rule:report", UF_CLONE_err_file_exists, kNamingFailuresTitle},
        {"a part the clone could not name", "UF_CLONE_perform_clone:report", UF_CLONE_err_file_exists, kNamingFailuresTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        startAgain();
        nxhost::injectFault(c.fault, FaultKind::ErrorStatus, c.status);
        enter(completeInput(), true);
        pressProjectInit();
        EXPECT_EQ(messages(), std::vector<std::string>{kCloneFailed});
        const std::vector<std::string> listed = listingLines();
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.front(), c.reportTitle);
        EXPECT_TRUE(openedParts(formerWorkPart()).empty()) << "the project is not opened";
        EXPECT_TRUE(nxhost::eventsOf(EventKind::UndoMark).empty()) << "no attributes are written";
        EXPECT_EQ(closedWith(), "Cancel");
    }
}

// An exception inside the clone shows the "Block Styler" box, ends the operation and is a failed
// clone.
// A procedural call answers an exception inside the host's clone as its status: the clone failed.
TEST_F(ProjectInitTest, AnExceptionInsideTheCloneFailsItAndEndsTheOperation) {
    allowHostErrors();
    nxhost::injectFault("UF_CLONE_perform_clone", FaultKind::StandardException);
    enter(completeInput(), true);
    pressProjectInit();
    EXPECT_TRUE(boxes().empty()) << transcript();
    EXPECT_EQ(messages(), std::vector<std::string>{kCloneFailed});
    EXPECT_TRUE(filesIn(projectFolder()).empty());
    EXPECT_TRUE(openedParts(formerWorkPart()).empty()) << "ending the operation closed the template parts";
    EXPECT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), 0) << "the operation was ended";
    EXPECT_EQ(UF_CLONE_terminate(), 0);
}

// The clone is made but the top file cannot be found: the clone stays in the folder.
TEST_F(ProjectInitTest, ATopFileTheHostCannotFindIsReported) {
    // The first existence test is the check for an earlier project; the second looks for the clone.
    nxhost::injectFault("UF_CFI_ask_file_exist", FaultKind::ErrorStatus, UF_err_operation_failed, 1);
    enter(completeInput(), true);
    pressProjectInit();
    EXPECT_EQ(messages(), std::vector<std::string>{"找不到装配的顶层文件"});
    EXPECT_EQ(filesIn(projectFolder()).size(), 6u) << "work done before a refusal stays done";
    EXPECT_TRUE(openedParts(formerWorkPart()).empty());
    EXPECT_EQ(closedWith(), "Cancel");
}

// The new top part opens but a component of it does not load: the assembly stays open and
// displayed, nothing is added to it.
TEST_F(ProjectInitTest, ATopPartThatDoesNotLoadWholeIsReported) {
    // The clone loads the template's five components; the sixth component load is the new top's first.
    nxhost::injectFault("PartLoad::component", FaultKind::ErrorStatus, UF_PART_err_file_not_found, 5);
    enter(completeInput(), true);
    pressProjectInit();
    EXPECT_EQ(messages(), std::vector<std::string>{"文件加载失败!"});
    ASSERT_NE(parts().Display(), nullptr);
    EXPECT_EQ(parts().Display()->FullPath().str(), inProject("P100_zentrikAss.prt"));
    const auto children = parts().Display()->ComponentAssembly()->RootComponent()->GetChildren();
    EXPECT_EQ(children.size(), 3u) << "the former work part is not added";
    EXPECT_TRUE(projectAttributes(*parts().Display()).empty());
    EXPECT_EQ(closedWith(), "Cancel");
}

TEST_F(ProjectInitTest, AFailedOpeningOfTheTopPartIsShown) {
    nxhost::injectFault("PartCollection::OpenDisplay", FaultKind::HostException, 7);
    enter(completeInput(), true);
    pressProjectInit();
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].text, "injected fault in PartCollection::OpenDisplay");
    EXPECT_EQ(shown[0].code, 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(closedWith(), "Cancel");
}

TEST_F(ProjectInitTest, AComponentThatCannotBeAddedIsReported) {
    nxhost::injectFault("ComponentAssembly::AddComponent", FaultKind::HostException, 9);
    enter(completeInput(), true);
    pressProjectInit();
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].text, "injected fault in ComponentAssembly::AddComponent");
    EXPECT_EQ(messages(), std::vector<std::string>{"加载当前部件到克隆装配出错"});
    ASSERT_NE(parts().Display(), nullptr);
    EXPECT_EQ(parts().Display()->FullPath().str(), inProject("P100_zentrikAss.prt")) << "the new assembly stays open";
    EXPECT_TRUE(projectAttributes(*parts().Display()).empty());
    EXPECT_TRUE(nxhost::eventsOf(EventKind::UndoMark).empty());
}

// A failed attribute write is shown; the other nine are still written, and the finish keeps the
// wizard open because the project is not complete.
TEST_F(ProjectInitTest, AFailedAttributeWriteIsShownAndTheOthersAreWritten) {
    const FaultKind kinds[] = {FaultKind::StandardException, FaultKind::HostException};
    for (FaultKind kind : kinds) {
        startAgain();
        // The fourth write (the customer) fails.
        nxhost::injectFault("AttributePropertiesBuilder::Commit", kind, 1, 3);
        enter(completeInput(), true);
        pressProjectInit();
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "Block Styler");
        EXPECT_EQ(shown[0].text, "injected fault in AttributePropertiesBuilder::Commit");
        std::vector<std::string> titles;
        for (const auto& attribute : projectAttributes(*parts().Work())) titles.push_back(attribute.title);
        EXPECT_EQ(titles, (std::vector<std::string>{"项目编号", "设计人员", "创建日期", "产品名称", "英文名称", "产品版本",
                                                    "产品材料", "产品硬度", "产品尺寸"}));
        EXPECT_EQ(closedWith(), "Cancel");
    }
}

// Only the last write decided the result before; a failure earlier in the list is not lost.
TEST_F(ProjectInitTest, TheFirstAttributeFailingStillKeepsTheWizardOpen) {
    nxhost::injectFault("AttributeManager::CreateAttributePropertiesBuilder", FaultKind::StandardException);
    enter(completeInput(), true);
    pressProjectInit();
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(projectAttributes(*parts().Work()).size(), 9u);
    EXPECT_EQ(closedWith(), "Cancel");
}

}  // namespace
