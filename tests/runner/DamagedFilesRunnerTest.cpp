// Damaged and hostile part files through `nxhost info`: a refusal naming the file and what is
// wrong, and a failing exit status; never a hang, a crash or an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RunnerProcess.hxx"
#include "TempInstall.hxx"

namespace {

using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

TEST(DamagedFilesRunner, DamagedPartFilesAreRefusedByInfo) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"brep_hang_bad_pcurve.prt", "body 0 \"B\": the body's BREP text is damaged at line 14: the curve index is not an integer"},
        {"brep_segv_offset2d_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 6: unknown curve kind"},
        {"brep_segv_offset3d_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 2: \"Locations\" is missing"},
        {"brep_segv_trimmed3d_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 7: unknown curve kind"},
        {"brep_segv_offset_surface_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 11: the text ends too early"},
        {"brep_abort_edge_without_geometry.prt", "body 0 \"B\": the body's BREP text holds an edge without a curve"},
        {"deep_json_parameters.prt", "the sections nest deeper than 256 levels"},
        {"model_timestamp_int_max.prt", "feature 0's timestamp 2147483647 is beyond the last a feature can have"},
    };
    for (const auto& c : cases) {
        const std::string path = std::string(ZENTRIK_FUZZ_REGRESSIONS_DIR) + "/part_file/" + c.file;
        const RunnerRun info = runner("info " + path);
        EXPECT_EQ(info.exitCode, 1) << c.file << ": " << info.output;
        EXPECT_TRUE(contains(info.output, "nxhost: Cannot open part " + path + ": ")) << info.output;
        EXPECT_TRUE(contains(info.output, c.reason)) << c.file << ": " << info.output;
    }

    // A component whose file is a device: the assembly itself loads, the component is refused.
    const std::string path = std::string(ZENTRIK_FUZZ_REGRESSIONS_DIR) + "/part_file/component_dev_zero.prt";
    const RunnerRun info = runner("info " + path);
    EXPECT_EQ(info.exitCode, 1) << info.output;
    EXPECT_TRUE(contains(info.output, "nxhost: not loaded: Cannot open part /dev/zero: it is not a regular file")) << info.output;
}

// The command says in its own words that the template cannot be opened and goes on; the press did
// not do what was asked all the same, and the runner says which file the host refused and why.
TEST(DamagedFilesRunner, APressThatMetARefusedFileFails) {
    nxhost::testing::TempInstall install;
    nxhost::testing::ScratchDir scratch;
    const std::string workbook = install.data("MBD_PMIInformation.xlsx");
    std::filesystem::copy_file(std::string(ZENTRIK_FUZZ_REGRESSIONS_DIR) + "/xlsx_package/expanding_template.xlsx", workbook,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(std::string(ZENTRIK_EXAMPLES_DIR) + "/pmi/pmi_sample.prt", scratch.file("pmi.prt"));
    nxhost::testing::writeFile(scratch.file("export.script"), "press buttonExport\nclose\n");
    const RunnerRun press =
        runner("press zentrikToolKits ZENTRIK_PMIINFOR_BTN --install " + install.root() + " --part pmi.prt --script export.script",
               scratch.path());
    EXPECT_EQ(press.exitCode, 1) << press.output;
    EXPECT_TRUE(contains(press.output, "[file refused] " + workbook + ": ")) << press.output;
    EXPECT_TRUE(contains(press.output, "nxhost: the host refused " + workbook + " (")) << press.output;
    EXPECT_FALSE(contains(press.output, "[part saved]")) << press.output;
}

}  // namespace

namespace {

TEST(DamagedFilesRunner, AWizardLayoutStartingOnNoStepIsRefusedByPress) {
    nxhost::testing::TempInstall install;
    nxhost::testing::ScratchDir scratch;
    std::filesystem::copy_file(std::string(ZENTRIK_FUZZ_REGRESSIONS_DIR) + "/layout/wizard_step_int_max.dlx",
                               scratch.file("zentrikToolKits_projectInit.dlx"));
    nxhost::testing::writeFile(scratch.file("next.script"), "next\ncancel\n");
    ASSERT_EQ(runner("new plate.prt", scratch.path()).exitCode, 0);
    // The runner started below finds the layout in the scratch folder.
    ::setenv("NXHOST_DIALOG_DIRS", scratch.path().c_str(), 1);
    const RunnerRun press =
        runner("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --part plate.prt --script next.script", scratch.path());
    ::unsetenv("NXHOST_DIALOG_DIRS");
    EXPECT_EQ(press.exitCode, 1) << press.output;
    EXPECT_TRUE(contains(press.output, "[file refused] " + scratch.file("zentrikToolKits_projectInit.dlx") +
                                           ": block wizardProjectInit starts on step 2147483647, but has 3 steps"))
        << press.output;
    EXPECT_FALSE(contains(press.output, "script")) << press.output;
}

}  // namespace
