/*
 * Checks help contexts of the procedural interface. Pushes and pops work as a stack that
 * helpContexts reads, and every push, pop and map-file load is a HelpContext event whose text
 * names the step and whose code is its status. Every call needs UF_initialize first and a
 * non-empty name.
 */
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "uf/uf.h"
#include "uf/uf_help.h"

namespace {

using nxhost::testing::HostTest;

class UfHelp : public HostTest {};

// Joins each event as "text = code", for example "push outer = 0".
std::vector<std::string> helpSteps() {
    std::vector<std::string> steps;
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::HelpContext))
        steps.push_back(event.text + " = " + std::to_string(event.code));
    return steps;
}

TEST_F(UfHelp, ContextsArePushedAndPoppedAsAStackAndEveryStepIsRecorded) {
    ASSERT_EQ(UF_initialize(), 0);
    EXPECT_EQ(UF_HELP_push_context("outer"), 0);
    EXPECT_EQ(UF_HELP_push_context("contexthelp_smartUnite"), 0);
    EXPECT_EQ(nxhost::helpContexts(), (std::vector<std::string>{"outer", "contexthelp_smartUnite"}));
    EXPECT_EQ(UF_HELP_pop_context(), 0);
    EXPECT_EQ(UF_HELP_pop_context(), 0);
    // A pop on an empty stack still leaves a step, "pop (no context pushed)", carrying the failing
    // status.
    EXPECT_EQ(UF_HELP_pop_context(), UF_err_operation_failed) << "nothing is left to pop";
    EXPECT_TRUE(nxhost::helpContexts().empty());
    EXPECT_EQ(helpSteps(), (std::vector<std::string>{"push outer = 0", "push contexthelp_smartUnite = 0",
                                                     "pop contexthelp_smartUnite = 0", "pop outer = 0",
                                                     "pop (no context pushed) = " + std::to_string(UF_err_operation_failed)}));
    EXPECT_EQ(UF_terminate(), 0);
}

TEST_F(UfHelp, AMissingMapFileIsReportedAndChangesNothing) {
    ASSERT_EQ(UF_initialize(), 0);
    EXPECT_EQ(UF_HELP_load_map_file("C:\\NXDev\\helpDoc\\ContextHelpMap.map"), UF_err_file_not_found);
    // The path is asked for before the file is written, and the load must accept that same path.
    const std::string map = install().path("Data/ContextHelpMap.map");
    install().write("Data/ContextHelpMap.map", "contexthelp_smartUnite smartUnite.html\n");
    EXPECT_EQ(UF_HELP_load_map_file(map.c_str()), 0);
    EXPECT_EQ(helpSteps(), (std::vector<std::string>{"load C:\\NXDev\\helpDoc\\ContextHelpMap.map = " +
                                                         std::to_string(UF_err_file_not_found),
                                                     "load " + map + " = 0"}));
    // Loading a map file, whether it fails or succeeds, pushes no context.
    EXPECT_TRUE(nxhost::helpContexts().empty());
    EXPECT_EQ(UF_terminate(), 0);
}

TEST_F(UfHelp, CallsNeedTheInterfaceOpenAndAName) {
    EXPECT_EQ(UF_HELP_push_context("x"), UF_err_program_not_initialized);
    ASSERT_EQ(UF_initialize(), 0);
    EXPECT_EQ(UF_HELP_push_context(nullptr), UF_err_bad_parameter_number_1);
    // A null name and an empty one are refused alike, both as parameter 1.
    EXPECT_EQ(UF_HELP_push_context(""), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_HELP_load_map_file(nullptr), UF_err_bad_parameter_number_1);
    EXPECT_TRUE(nxhost::helpContexts().empty());
    EXPECT_EQ(UF_terminate(), 0);
}

}  // namespace
