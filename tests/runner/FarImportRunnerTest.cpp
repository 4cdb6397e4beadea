// Imports that would place objects far outside the modelling range, pressed as a user presses them:
// the command shows the host's refusal, nothing is added, and the part saved afterwards opens again.
// Never a crash, a hang or a part that no longer opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunnerProcess.hxx"
#include "TempInstall.hxx"

namespace {

using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

TEST(FarImportRunner, IsRefusedAndTheSavedPartOpensAgain) {
    const std::string screw = "set enumTop 螺钉\ntree tree_control0 click 内六角圆柱头螺钉/M6/M6x20.prt\n";
    const std::string pocket = "set list_box0 \"矩形腔 40x20x10\"\n";
    const struct {
        const char* name;
        const char* button;
        std::string script;
        const char* replaced;  // a library file replaced by the far-point part, or null
    } cases[] = {
        {"standard part at 1e300", "ZENTRIK_IMPORTPARTS_BTN", screw + "set pointPosition 1e300,0,0\npress buttonImport\n", nullptr},
        {"standard part at 1e20", "ZENTRIK_IMPORTPARTS_BTN", screw + "set pointPosition 0,1e20,0\npress buttonImport\n", nullptr},
        {"standard feature at 1e300", "ZENTRIK_IMPORTSTDFEATURE_BTN", pocket + "set point0 1e300,0,0\nok\n", nullptr},
        // An inch part holding a point at x = 1e307: in millimetres it would be beyond any number.
        {"standard feature holding a far point", "ZENTRIK_IMPORTSTDFEATURE_BTN", pocket + "set point0 30,25,20\nok\n",
         "standardFeaturePart/pocket.prt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::testing::TempInstall install;
        nxhost::testing::ScratchDir scratch;
        if (c.replaced != nullptr)
            std::filesystem::copy_file(std::string(ZENTRIK_FUZZ_REGRESSIONS_DIR) + "/part_file/accepted-import_point_beyond_range.prt",
                                       install.data(c.replaced), std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(std::string(ZENTRIK_EXAMPLES_DIR) + "/modelling/plate_wcs_turned.prt", scratch.file("plate.prt"));
        const RunnerRun before = runner("info plate.prt", scratch.path());
        ASSERT_EQ(before.exitCode, 0) << before.output;
        nxhost::testing::writeFile(scratch.file("far.script"), c.script);

        const RunnerRun press = runner(std::string("press zentrikToolKits ") + c.button + " --install " + install.root() +
                                           " --part plate.prt --script far.script --save",
                                       scratch.path());
        EXPECT_TRUE(contains(press.output, "outside the modelling range of ±1000000 mm")) << press.output;
        EXPECT_EQ(press.exitCode, 0) << "the refusal was shown to the user\n" << press.output;
        const RunnerRun after = runner("info plate.prt", scratch.path());
        EXPECT_EQ(after.exitCode, 0) << after.output;
        EXPECT_EQ(after.output, before.output) << "the saved part holds nothing new";
    }
}

}  // namespace
