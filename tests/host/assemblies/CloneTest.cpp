// Assembly cloning: the name rule, naming failures, the load status of the template, and copies
// whose components name the copies.
#include <algorithm>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "AssemblyFiles.hxx"
#include "HostTest.hxx"
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Session.hxx"
#include "assemblies/CloneNaming.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf.h"
#include "uf/uf_clone.h"

namespace {

namespace fs = std::filesystem;
using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::ScratchDir;
using nxhost::testing::writeTestAssembly;

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Failure {
    int status;
    std::string input;
    std::string output;
    friend bool operator==(const Failure& a, const Failure& b) {
        return a.status == b.status && a.input == b.input && a.output == b.output;
    }
    friend std::ostream& operator<<(std::ostream& out, const Failure& f) {
        return out << f.status << " " << f.input << " -> " << f.output;
    }
};

// Takes the failures out of a record and frees its lists, as a caller must.
std::vector<Failure> takeFailures(UF_CLONE_naming_failures_t& record) {
    std::vector<Failure> failures;
    for (int i = 0; i < record.n_failures; ++i)
        failures.push_back({record.statuses[i], record.input_names[i], record.output_names[i]});
    if (record.n_failures > 0) {
        UF_free(record.statuses);
        UF_free_string_array(record.n_failures, record.input_names);
        UF_free_string_array(record.n_failures, record.output_names);
    }
    UF_CLONE_init_naming_failures(&record);
    return failures;
}

struct LoadFailure {
    std::string file;
    int status;
};

std::vector<std::string> hostErrors() {
    std::vector<std::string> texts;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::HostError)) texts.push_back(event.text);
    return texts;
}

std::vector<LoadFailure> takeLoadFailures(UF_PART_load_status_t& status) {
    std::vector<LoadFailure> failures;
    for (int i = 0; i < status.n_parts; ++i) failures.push_back({status.file_names[i], status.statuses[i]});
    if (status.failed) {
        UF_free(status.statuses);
        UF_free_string_array(status.n_parts, status.file_names);
    }
    return failures;
}

class CloneTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        fs::create_directories(project());
    }

    std::string templates() { return scratch_.file("templates"); }
    std::string project() { return scratch_.file("project"); }
    std::string inProject(const std::string& name) { return project() + "/" + name; }

    std::string writeMouldTemplate() {
        return writeTestAssembly(templates(), "zentrikAss.prt",
                                 {{"cavity_zentrik.prt", {}}, {"core_zentrik.prt", {{"inserts/insert.prt", {}}}}, {"plate.prt", {}}});
    }

    // The whole clone as a command runs it; the failures of both reports, freed.
    struct Outcome {
        int added = 0;
        std::vector<LoadFailure> loadFailures;
        std::vector<Failure> afterRule;
        int performed = 0;
        std::vector<Failure> afterPerform;
    };
    Outcome clone(const std::string& top, UF_CLONE_name_rule_type_t type, const std::string& newString) {
        Outcome outcome;
        EXPECT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), 0);
        UF_PART_load_status_t status;
        outcome.added = UF_CLONE_add_assembly(top.c_str(), &status);
        outcome.loadFailures = takeLoadFailures(status);
        EXPECT_EQ(UF_CLONE_set_def_action(UF_CLONE_clone), 0);
        EXPECT_EQ(UF_CLONE_set_def_directory(project().c_str()), 0);
        EXPECT_EQ(UF_CLONE_set_def_naming(UF_CLONE_naming_rule), 0);
        UF_CLONE_name_rule_def_t rule{type, "_zentrik", newString.c_str()};
        UF_CLONE_naming_failures_t failures;
        UF_CLONE_init_naming_failures(&failures);
        EXPECT_EQ(UF_CLONE_set_name_rule(&rule, &failures), 0);
        outcome.afterRule = takeFailures(failures);
        outcome.performed = UF_CLONE_perform_clone(&failures);
        outcome.afterPerform = takeFailures(failures);
        EXPECT_EQ(UF_CLONE_terminate(), 0);
        return outcome;
    }

    std::vector<std::string> componentFiles(const std::string& partFile) {
        std::vector<std::string> files;
        const nlohmann::json doc = nlohmann::json::parse(readFile(partFile));
        if (!doc.contains("sections") || !doc["sections"].contains("components")) return files;
        for (const auto& component : doc["sections"]["components"]) files.push_back(component["file"].get<std::string>());
        return files;
    }

private:
    ScratchDir scratch_;
};

TEST(CloneNaming, TheRulePutsTheNewStringWhereTheBaseStringWas) {
    struct Case {
        const char* file;
        UF_CLONE_name_rule_type_t type;
        const char* base;
        const char* added;
        const char* expected;
    };
    const Case cases[] = {
        {"piecePart.prt", UF_CLONE_prepend_string, "_zentrik", "P100_", "P100_piecePart.prt"},
        {"piecePart.prt", UF_CLONE_append_string, "_zentrik", "_P100", "piecePart_P100.prt"},
        {"zentrikAss.prt", UF_CLONE_prepend_string, "_zentrik", "P100_", "P100_zentrikAss.prt"},
        {"zentrikAss.prt", UF_CLONE_append_string, "_zentrik", "_P100", "zentrikAss_P100.prt"},
        {"master_part_dwg.prt", UF_CLONE_append_string, "_zentrik", "_P100", "master_part_dwg_P100.prt"},
        {"cavity_zentrik.prt", UF_CLONE_prepend_string, "_zentrik", "P100_", "P100_cavity.prt"},
        {"cavity_zentrik.prt", UF_CLONE_append_string, "_zentrik", "_P100", "cavity_P100.prt"},
        {"a_zentrik_zentrik.prt", UF_CLONE_append_string, "_zentrik", "_P1", "a_zentrik_P1.prt"},
        {"cavity_zentrik.prt", UF_CLONE_append_string, "", "_P1", "cavity_zentrik_P1.prt"},
        {"plain", UF_CLONE_append_string, "_zentrik", "_P1", "plain_P1"},
        {"模具_zentrik.prt", UF_CLONE_prepend_string, "_zentrik", "项目_", "项目_模具.prt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nxhost::clonedFileName(c.file, {c.type, c.base, c.added}), c.expected) << c.file << " " << c.added;
}

TEST(CloneNaming, NamesAFileSystemCannotHoldAreFailures) {
    const std::pair<std::string, int> cases[] = {
        {"P100_core.prt", 0},
        {"项目_模具.prt", 0},
        {std::string(251, 'a') + ".prt", 0},
        {std::string(252, 'a') + ".prt", UF_CLONE_err_name_too_long},
        {"P1/00_core.prt", UF_CLONE_err_invalid_name},
        {"P1\\00_core.prt", UF_CLONE_err_invalid_name},
        {"P1:0.prt", UF_CLONE_err_invalid_name},
        {"P1*0.prt", UF_CLONE_err_invalid_name},
        {"P1?0.prt", UF_CLONE_err_invalid_name},
        {"P1\"0.prt", UF_CLONE_err_invalid_name},
        {"P1<0.prt", UF_CLONE_err_invalid_name},
        {"P1>0.prt", UF_CLONE_err_invalid_name},
        {"P1|0.prt", UF_CLONE_err_invalid_name},
        {"P1\t0.prt", UF_CLONE_err_invalid_name},
        {".prt", UF_CLONE_err_invalid_name},
        {"..", UF_CLONE_err_invalid_name},
        {"", UF_CLONE_err_invalid_name},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(nxhost::cloneFileNameFailure(name), expected) << name;
}

TEST_F(CloneTest, CopiesGoIntoTheFolderUnderTheRuleAndNameEachOther) {
    const std::string top = writeMouldTemplate();
    const std::string templateTop = readFile(top);

    const Outcome outcome = clone(top, UF_CLONE_prepend_string, "P100_");
    EXPECT_EQ(outcome.added, 0);
    EXPECT_TRUE(outcome.loadFailures.empty());
    EXPECT_TRUE(outcome.afterRule.empty());
    EXPECT_EQ(outcome.performed, 0);
    EXPECT_TRUE(outcome.afterPerform.empty());

    EXPECT_EQ(filesIn(project()), (std::vector<std::string>{"P100_cavity.prt", "P100_core.prt", "P100_insert.prt",
                                                             "P100_plate.prt", "P100_zentrikAss.prt"}));
    EXPECT_EQ(componentFiles(inProject("P100_zentrikAss.prt")),
              (std::vector<std::string>{"P100_cavity.prt", "P100_core.prt", "P100_plate.prt"}));
    EXPECT_EQ(componentFiles(templates() + "/core_zentrik.prt"), (std::vector<std::string>{"inserts/insert.prt"}));
    EXPECT_EQ(componentFiles(inProject("P100_core.prt")), (std::vector<std::string>{"P100_insert.prt"}))
        << "all copies lie in the one folder";
    EXPECT_EQ(readFile(top), templateTop) << "the template is not touched";
    EXPECT_TRUE(Session::GetSession()->Parts()->ToArray().empty()) << "terminate closes the parts the clone loaded";

    // The copies stand alone: without the templates the copy opens whole from the project folder.
    fs::remove_all(templates());
    PartLoadStatus* status = nullptr;
    BasePart* copy = Session::GetSession()->Parts()->OpenDisplay(inProject("P100_zentrikAss.prt"), &status);
    std::unique_ptr<PartLoadStatus> owned(status);
    EXPECT_EQ(status->NumberUnloadedParts(), 0);
    for (BasePart* part : Session::GetSession()->Parts()->ToArray())
        EXPECT_EQ(fs::path(part->FullPath().str()).parent_path().string(), project()) << part->FullPath().str();
    const auto children = copy->ComponentAssembly()->RootComponent()->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->DisplayName().str(), "cavity_zentrik") << "components keep their names";
}

TEST_F(CloneTest, TheAppendRuleNamesTheTopAfterTheTemplate) {
    const std::string top = writeTestAssembly(templates(), "piecePart.prt", {});
    const Outcome outcome = clone(top, UF_CLONE_append_string, "_P100");
    EXPECT_EQ(outcome.performed, 0);
    EXPECT_EQ(filesIn(project()), (std::vector<std::string>{"piecePart_P100.prt"}));
}

TEST_F(CloneTest, NamingFailuresAreReportedTwiceAndNothingIsWritten) {
    const std::string top = writeMouldTemplate();
    const std::string cavity = templates() + "/cavity_zentrik.prt";
    const std::string core = templates() + "/core_zentrik.prt";
    const std::string insert = templates() + "/inserts/insert.prt";
    const std::string plate = templates() + "/plate.prt";
    const std::string longString(260, 'x');

    struct Case {
        const char* why;
        std::string newString;
        std::vector<std::string> existing;  // files in the project folder before the clone
        std::vector<Failure> failures;
    };
    const std::vector<Case> cases = {
        {"a copy's file exists", "P100_", {"P100_plate.prt"},
         {{UF_CLONE_err_file_exists, plate, inProject("P100_plate.prt")}}},
        {"a separator in the new string", "P1/", {},
         {{UF_CLONE_err_invalid_name, top, inProject("P1/zentrikAss.prt")},
          {UF_CLONE_err_invalid_name, cavity, inProject("P1/cavity.prt")},
          {UF_CLONE_err_invalid_name, core, inProject("P1/core.prt")},
          {UF_CLONE_err_invalid_name, insert, inProject("P1/insert.prt")},
          {UF_CLONE_err_invalid_name, plate, inProject("P1/plate.prt")}}},
        {"names too long", longString, {},
         {{UF_CLONE_err_name_too_long, top, inProject(longString + "zentrikAss.prt")},
          {UF_CLONE_err_name_too_long, cavity, inProject(longString + "cavity.prt")},
          {UF_CLONE_err_name_too_long, core, inProject(longString + "core.prt")},
          {UF_CLONE_err_name_too_long, insert, inProject(longString + "insert.prt")},
          {UF_CLONE_err_name_too_long, plate, inProject(longString + "plate.prt")}}},
    };
    for (const Case& c : cases) {
        fs::remove_all(project());
        fs::create_directories(project());
        for (const std::string& name : c.existing) nxhost::testing::writeFile(inProject(name), "kept");
        const Outcome outcome = clone(top, UF_CLONE_prepend_string, c.newString);
        EXPECT_EQ(outcome.afterRule, c.failures) << c.why;
        EXPECT_EQ(outcome.performed, UF_CLONE_err_naming_failures) << c.why;
        EXPECT_EQ(outcome.afterPerform, c.failures) << c.why;
        std::vector<std::string> expected = c.existing;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filesIn(project()), expected) << c.why;
        for (const std::string& name : c.existing) EXPECT_EQ(readFile(inProject(name)), "kept") << c.why;
    }
}

TEST_F(CloneTest, ReportedListsAreHostMemoryUntilTheCallerFreesThem) {
    const std::string top = writeMouldTemplate();
    fs::remove(templates() + "/plate.prt");
    ASSERT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), 0);
    UF_PART_load_status_t status;
    ASSERT_EQ(UF_CLONE_add_assembly(top.c_str(), &status), 0);
    EXPECT_EQ(nxhost::outstandingAllocations(), 3u) << "the codes, the names list and its one name";
    takeLoadFailures(status);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);

    ASSERT_EQ(UF_CLONE_set_def_directory(project().c_str()), 0);
    UF_CLONE_name_rule_def_t rule{UF_CLONE_prepend_string, "_zentrik", "P1/"};
    UF_CLONE_naming_failures_t failures;
    UF_CLONE_init_naming_failures(&failures);
    ASSERT_EQ(UF_CLONE_set_name_rule(&rule, &failures), 0);
    ASSERT_EQ(failures.n_failures, 5);
    EXPECT_EQ(nxhost::outstandingAllocations(), 1u + 6u + 6u);
    takeFailures(failures);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
    EXPECT_EQ(UF_CLONE_terminate(), 0);
}

TEST_F(CloneTest, TwoPartsThatGetTheSameNameAreADuplicate) {
    const std::string top = writeTestAssembly(templates(), "zentrikAss.prt", {{"core.prt", {}}, {"core_zentrik.prt", {}}});
    const Outcome outcome = clone(top, UF_CLONE_prepend_string, "P100_");
    EXPECT_EQ(outcome.afterRule, (std::vector<Failure>{{UF_CLONE_err_duplicate_name, templates() + "/core_zentrik.prt",
                                                         inProject("P100_core.prt")}}));
    EXPECT_EQ(outcome.performed, UF_CLONE_err_naming_failures);
    EXPECT_TRUE(filesIn(project()).empty());
}

TEST_F(CloneTest, TheLoadStatusListsTemplatePartsThatAreMissingAndNothingIsCloned) {
    const std::string top = writeMouldTemplate();
    fs::remove(templates() + "/inserts/insert.prt");
    const Outcome outcome = clone(top, UF_CLONE_prepend_string, "P100_");
    EXPECT_EQ(outcome.added, 0);
    ASSERT_EQ(outcome.loadFailures.size(), 1u);
    EXPECT_EQ(outcome.loadFailures[0].file, templates() + "/inserts/insert.prt");
    EXPECT_EQ(outcome.loadFailures[0].status, UF_PART_err_file_not_found);
    EXPECT_EQ(outcome.performed, UF_CLONE_err_parts_not_loaded);
    EXPECT_TRUE(outcome.afterPerform.empty());
    EXPECT_TRUE(filesIn(project()).empty());

    char message[UF_FAIL_MESSAGE_BUFSIZE];
    EXPECT_EQ(UF_get_fail_message(outcome.loadFailures[0].status, message), 0);
    EXPECT_STREQ(message, "File not found");
}

TEST_F(CloneTest, AMissingTemplateTopFailsTheAdd) {
    EXPECT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), 0);
    UF_PART_load_status_t status;
    EXPECT_EQ(UF_CLONE_add_assembly((templates() + "/nothing.prt").c_str(), &status), UF_PART_err_file_not_found);
    const std::vector<LoadFailure> failures = takeLoadFailures(status);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].file, templates() + "/nothing.prt");
    UF_CLONE_naming_failures_t record;
    UF_CLONE_init_naming_failures(&record);
    EXPECT_EQ(UF_CLONE_set_def_directory(project().c_str()), 0);
    EXPECT_EQ(UF_CLONE_perform_clone(&record), UF_CLONE_err_nothing_to_clone);
    EXPECT_EQ(record.n_failures, 0);
    EXPECT_EQ(UF_CLONE_terminate(), 0);
}

TEST_F(CloneTest, ACopyThatCannotBeWrittenTakesTheOthersBackWithIt) {
    const std::string top = writeMouldTemplate();
    fs::create_directories(project());
    // The second copy cannot be written: the first, written already, goes with it.
    allowHostErrors();
    nxhost::injectFault("writePartFile", nxhost::FaultKind::HostException, 1, 1);
    const Outcome outcome = clone(top, UF_CLONE_prepend_string, "P100_");
    EXPECT_EQ(outcome.performed, UF_CLONE_err_write_failed);
    EXPECT_EQ(filesIn(project()), std::vector<std::string>());
    EXPECT_EQ(hostErrors(), (std::vector<std::string>{"UF_CLONE_perform_clone: a copy could not be written, so none was "
                                                      "kept: injected fault in writePartFile"}));
}

// A folder the copies cannot go into is refused with its status, and the reason is a host error
// line: a caller that tells its user only that the clone failed leaves the reason to the host.
TEST_F(CloneTest, AFolderTheCopiesCannotGoIntoIsRefusedWithItsReason) {
    allowHostErrors();
    const std::string top = writeMouldTemplate();
    fs::create_directories(project() + "/Moulds");
    struct Case {
        std::string folder;
        std::string why;
    };
    const Case cases[] = {
        {"", "no folder is named for the copies"},
        {project() + "/missing", "the folder for the copies " + project() + "/missing does not exist"},
        {top, "the folder for the copies " + top + " is a file, not a folder"},
        {project() + "/MOULDS/", "the folder for the copies " + project() + "/MOULDS does not exist; " + project() +
                                     "/Moulds differs from it only in letter case, and the copies' paths would not name their files"},
    };
    ASSERT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), 0);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(UF_CLONE_set_def_directory(c.folder.c_str()), UF_CLONE_err_bad_directory) << c.folder;
        expected.push_back("UF_CLONE_set_def_directory: " + c.why);
        EXPECT_EQ(hostErrors(), expected);
    }

    // A folder that goes after it was set is refused when the copies are to be written.
    UF_PART_load_status_t status;
    ASSERT_EQ(UF_CLONE_add_assembly(top.c_str(), &status), 0);
    ASSERT_EQ(UF_CLONE_set_def_directory((project() + "/Moulds").c_str()), 0);
    UF_CLONE_name_rule_def_t rule{UF_CLONE_prepend_string, "_zentrik", "P100_"};
    ASSERT_EQ(UF_CLONE_set_name_rule(&rule, nullptr), 0);
    fs::remove(project() + "/Moulds");
    EXPECT_EQ(UF_CLONE_perform_clone(nullptr), UF_CLONE_err_bad_directory);
    expected.push_back("UF_CLONE_perform_clone: the folder for the copies " + project() + "/Moulds does not exist");
    EXPECT_EQ(hostErrors(), expected);
    EXPECT_EQ(UF_CLONE_terminate(), 0);
    EXPECT_TRUE(filesIn(project()).empty());
}

TEST_F(CloneTest, CallsOutOfOrderOrWithValuesTheHostDoesNotOfferAreRefused) {
    // The refused folders are host error lines too (see above).
    allowHostErrors();
    const std::string top = writeMouldTemplate();
    UF_CLONE_naming_failures_t record;
    UF_PART_load_status_t status;
    UF_CLONE_name_rule_def_t rule{UF_CLONE_prepend_string, "_zentrik", "P100_"};

    EXPECT_EQ(UF_CLONE_terminate(), UF_CLONE_err_no_operation);
    EXPECT_EQ(UF_CLONE_set_def_directory(project().c_str()), UF_CLONE_err_no_operation);
    EXPECT_EQ(UF_CLONE_add_assembly(top.c_str(), &status), UF_CLONE_err_no_operation);
    EXPECT_FALSE(status.failed);
    EXPECT_EQ(UF_CLONE_perform_clone(&record), UF_CLONE_err_no_operation);
    EXPECT_EQ(UF_CLONE_initialise(static_cast<UF_CLONE_operation_class_t>(1)), UF_err_bad_parameter_number_1);

    ASSERT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), 0);
    EXPECT_EQ(UF_CLONE_initialise(UF_CLONE_clone_operation), UF_CLONE_err_operation_open);
    EXPECT_EQ(UF_CLONE_set_def_action(static_cast<UF_CLONE_action_t>(1)), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_CLONE_set_def_naming(static_cast<UF_CLONE_naming_technique_t>(0)), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_CLONE_set_def_directory((project() + "/missing").c_str()), UF_CLONE_err_bad_directory);
    EXPECT_EQ(UF_CLONE_set_def_directory(top.c_str()), UF_CLONE_err_bad_directory) << "a file is no folder";
    EXPECT_EQ(UF_CLONE_set_def_directory(""), UF_CLONE_err_bad_directory);
    UF_CLONE_name_rule_def_t replace{static_cast<UF_CLONE_name_rule_type_t>(2), "_zentrik", "P100_"};
    EXPECT_EQ(UF_CLONE_set_name_rule(&replace, nullptr), UF_err_bad_parameter_number_1);

    ASSERT_EQ(UF_CLONE_add_assembly(top.c_str(), &status), 0);
    EXPECT_EQ(UF_CLONE_perform_clone(nullptr), UF_CLONE_err_bad_directory);
    ASSERT_EQ(UF_CLONE_set_def_directory(project().c_str()), 0);
    EXPECT_EQ(UF_CLONE_perform_clone(nullptr), UF_CLONE_err_no_name_rule);
    ASSERT_EQ(UF_CLONE_set_name_rule(&rule, nullptr), 0);
    nxhost::injectFault("UF_CLONE_perform_clone", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed);
    EXPECT_EQ(UF_CLONE_perform_clone(nullptr), UF_err_operation_failed);
    EXPECT_TRUE(filesIn(project()).empty());
    EXPECT_EQ(UF_CLONE_perform_clone(nullptr), 0);
    EXPECT_EQ(filesIn(project()).size(), 5u);
    EXPECT_EQ(UF_CLONE_terminate(), 0);
}

TEST_F(CloneTest, PartsOpenBeforeTheCloneStayOpen) {
    const std::string top = writeMouldTemplate();
    PartCollection* parts = Session::GetSession()->Parts();
    parts->OpenDisplay(top, nullptr);
    const std::size_t open = parts->ToArray().size();
    const Outcome outcome = clone(top, UF_CLONE_prepend_string, "P100_");
    EXPECT_EQ(outcome.performed, 0);
    EXPECT_EQ(parts->ToArray().size(), open);
    EXPECT_EQ(parts->Display()->FullPath().str(), top);
}

}  // namespace
