// The nxhost runner as a user calls it: new part, press with a part and a script, info, errors.
#include "HostTest.hxx"
#include "RunnerProcess.hxx"

namespace {

using nxhost::testing::HostTest;
using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

TEST_F(HostTest, RunnerPressesPreferencesWithAScriptAndShowsWhatTheUserSaw) {
    nxhost::testing::ScratchDir scratch;
    const std::string part = scratch.file("model.prt");
    // ASSERT rather than EXPECT because every later step presses, saves or reads this part, so a
    // failed `new` ends the test instead of piling up follow-on failures.
    ASSERT_EQ(runner("new " + part).exitCode, 0);

    // The press names the library, then the button, then the part and the script that plays the
    // user's dialog input; the script path is joined to ZENTRIK_EXAMPLES_DIR by string-literal
    // concatenation, so that macro has to expand to a string literal.
    RunnerRun press = runner("press zentrikToolKits ZENTRIK_TOOLKITS_CONFIG --part " + part + " --script " +
                       ZENTRIK_EXAMPLES_DIR "/preferences/preferences.script");
    // Streaming the output into each check puts the whole transcript into the failure report.
    EXPECT_EQ(press.exitCode, 0) << press.output;
    // contains only looks for a substring anywhere in the output, so these three checks prove the
    // dialog was shown, the process was started and the dialog closed with OK, but not the order
    // of those lines.
    EXPECT_TRUE(contains(press.output, "[dialog shown] zentrikToolKits_Preferences.dlx")) << press.output;
    // The expected process line is built from install().configurations, so it follows wherever the
    // test install keeps its configuration files rather than a fixed path.
    EXPECT_TRUE(contains(press.output, "[process] notepad.exe " + install().configurations("Customers.dat"))) << press.output;
    EXPECT_TRUE(contains(press.output, "[dialog closed] zentrikToolKits_Preferences.dlx (OK)")) << press.output;
    // The preferences file is read back from the install after the press, so this checks what the
    // script's OK wrote to disk, including a non-ASCII folder value kept exactly as typed.
    EXPECT_TRUE(contains(install().read("configurations/zentrikToolKitsPreferences.xml"),
                         "nativeFolderBrowserImportParts=\"/srv/zentrik/标准件库\""));

    // No --part is given: the button is pressed with no part named. --json changes the output's
    // form, and the check matches the kind pair as text without parsing the JSON.
    RunnerRun about = runner("press zentrikToolKits ABOUTTOOLKITS --json");
    EXPECT_EQ(about.exitCode, 0);
    EXPECT_TRUE(contains(about.output, "\"kind\": \"window\"")) << about.output;

    // info reads back the part that `new` made at the start of the test.
    RunnerRun info = runner("info " + part);
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_TRUE(contains(info.output, "units: millimeters")) << info.output;
}

TEST_F(HostTest, RunnerPrintsACamSetupAndTakesTheApplication) {
    // The sample is passed in place rather than copied, unlike the script tests below that run
    // with --save.
    RunnerRun info = runner("info " ZENTRIK_EXAMPLES_DIR "/cam/mould_cam.prt");
    EXPECT_EQ(info.exitCode, 0) << info.output;
    // The expected block is one literal over four lines, so the two-space indentation per level,
    // the nesting and the order must match the info output exactly.
    EXPECT_TRUE(contains(info.output, "    program order:\n"
                                      "      NC_PROGRAM\n"
                                      "        PROGRAM\n"
                                      "          CAVITY_MILL (CavityMilling, tool number 1, adjust register 1)\n"))
        << info.output;

    // The application is taken (the press runs) and the button, which no menu offers, is reported.
    for (const char* application : {"manufacturing", "16"}) {
        // The application is given once by name and once by code; exit code 4 with the no-command
        // message shows the option was taken and the press reached the library, which found
        // nothing for a button no menu offers.
        RunnerRun taken = runner(std::string("press zentrikToolKits NO_SUCH_BUTTON --application ") + application);
        EXPECT_EQ(taken.exitCode, 4) << taken.output;
        EXPECT_TRUE(contains(taken.output, "no command of zentrikToolKits answered NO_SUCH_BUTTON")) << taken.output;
    }
    RunnerRun unknown = runner("press zentrikToolKits NO_SUCH_BUTTON --application drafting");
    // drafting is neither an accepted name nor a code, so the option itself is refused with 64,
    // the same code an unknown verb gets in RunnerRefusesWhatCannotRun.
    EXPECT_EQ(unknown.exitCode, 64);
    EXPECT_TRUE(contains(unknown.output, "--application takes modeling, manufacturing or an application code")) << unknown.output;
}

// The demo's CAM scripts on a copy of the sample part: the preferences written, then program
// groups created and renamed with them, saved and printed.
TEST_F(HostTest, RunnerPlaysTheCamExampleScripts) {
    nxhost::testing::ScratchDir scratch;
    const std::string part = scratch.file("mould_cam.prt");
    // The sample is copied into the scratch folder so that --save writes to the copy and the
    // shipped sample stays the same for other tests.
    nxhost::testing::writeFile(part, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/cam/mould_cam.prt"));
    const std::string press = "press zentrikCamToolKits ";
    // options starts with a blank and ends at the script folder with its trailing slash, so
    // appending a script's base name and ".script" gives the full path.
    const std::string options = " --application manufacturing --save --part " + part + " --script " ZENTRIK_EXAMPLES_DIR "/cam/";
    // All four steps act on the same saved part, so each one sees the groups that the steps before
    // it left behind; the order of the list matters.
    for (const char* step : {"ZENTRIK_CAMPREFERENCES_BTN preferences", "ZENTRIK_CREATEPROGRAMGROUP_BTN create_batch",
                             "ZENTRIK_CREATEPROGRAMGROUP_BTN next_number", "ZENTRIK_CREATEPROGRAMGROUP_BTN rename_find_replace"}) {
        const std::string words = step;
        // Each entry holds one blank: for "ZENTRIK_CREATEPROGRAMGROUP_BTN next_number" blank is
        // 30, so substr(0, 30) is the button and substr(31) is "next_number".
        const std::size_t blank = words.find(' ');
        RunnerRun run = runner(press + words.substr(0, blank) + options + words.substr(blank + 1) + ".script");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // "(OK)" shows the dialog was closed with OK; the two checks after it show that every
        // script line played and that the command raised no message.
        EXPECT_TRUE(contains(run.output, "(OK)")) << run.output;
        EXPECT_FALSE(contains(run.output, "[script error]")) << run.output;
        EXPECT_FALSE(contains(run.output, "[message]")) << run.output;
    }
    RunnerRun info = runner("info " + part);
    // Only the tail of the program tree is matched, with its nesting, after all four steps have
    // run on the saved copy.
    EXPECT_TRUE(contains(info.output, "        CAVITY099\n"
                                      "          CAVITY100\n"
                                      "        A9\n"
                                      "        AA\n"
                                      "          DRILLING (HoleDrilling, tool number 0, adjust register 0)\n"
                                      "        ROUGH001\n"
                                      "        ROUGH002\n"
                                      "        ROUGH003\n"
                                      "        ROUGH004\n"))
        << info.output;
}

TEST_F(HostTest, RunnerRefusesWhatCannotRun) {
    // Each refusal gets its own exit code: 2 for an unknown library, 1 for a missing part, 3 for
    // an unreadable script and 64 for an unknown verb.
    EXPECT_EQ(runner("press noSuchLibrary X").exitCode, 2);
    EXPECT_EQ(runner("press zentrikToolKits X --part /no/such.prt").exitCode, 1);
    RunnerRun badScript = runner("press zentrikToolKits X --script /no/such.script");
    EXPECT_EQ(badScript.exitCode, 3);
    EXPECT_TRUE(contains(badScript.output, "cannot read the user script")) << badScript.output;
    EXPECT_EQ(runner("fly").exitCode, 64);
}

// The demo's tool-path scripts on a copy of the sample part: renamed with a master name and
// sequence, then by find and replace, two of them given tool change 5/5, and the step table.
TEST_F(HostTest, RunnerPlaysTheToolPathExampleScripts) {
    nxhost::testing::ScratchDir scratch;
    const std::string part = scratch.file("mould_cam.prt");
    nxhost::testing::writeFile(part, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/cam/mould_cam.prt"));
    const std::string press = "press zentrikCamToolKits ";
    const std::string options = " --application manufacturing --save --part " + part + " --script " ZENTRIK_EXAMPLES_DIR "/cam/";
    // message is either empty, meaning no [message] line may appear at all, or the exact line
    // expected, trailing newline included.
    const struct {
        const char* button;
        const char* script;
        const char* message;  // empty: none
    } steps[] = {
        {"ZENTRIK_RENAMEPATH_BTN", "rename_paths_sequence", ""},
        {"ZENTRIK_RENAMEPATH_BTN", "rename_paths_find_replace", ""},
        {"ZENTRIK_EDITTOOLCHANGE_BTN", "tool_change", "[message] 以下加工操作的类型不能设置换刀号，未作修改：GENERIC_MOTION\n"},
        {"ZENTRIK_MOLDCAM_BTN", "mould_steps", ""},
    };
    for (const auto& step : steps) {
        // SCOPED_TRACE tags any failure with the script name, because all four steps share the
        // same checks.
        SCOPED_TRACE(step.script);
        RunnerRun run = runner(press + step.button + options + step.script + ".script");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(contains(run.output, "(OK)")) << run.output;
        EXPECT_FALSE(contains(run.output, "[script error]")) << run.output;
        // *step.message tests the first character, so an empty string takes the else branch and
        // forbids any message.
        if (*step.message)
            EXPECT_TRUE(contains(run.output, step.message)) << run.output;
        else
            EXPECT_FALSE(contains(run.output, "[message]")) << run.output;
    }
    // After all four steps, FINISH01 and FINISH02 carry tool number 5 and adjust register 5, while
    // the other operations keep 0 and 0.
    RunnerRun info = runner("info " + part);
    EXPECT_TRUE(contains(info.output, "        PROGRAM\n"
                                      "          FINISH01 (CavityMilling, tool number 5, adjust register 5)\n"
                                      "          FINISH02 (ZLevelMilling, tool number 5, adjust register 5)\n"
                                      "          ZLEVEL_STEEP (VariableZLevelMilling, tool number 0, adjust register 0)\n"
                                      "          FINISH03 (SurfaceContour, tool number 0, adjust register 0)\n"))
        << info.output;
    // GENERIC_MOTION keeps 0/0, which matches the message the tool_change step required; it is
    // matched on its own line, so this test does not fix its place in the tree.
    EXPECT_TRUE(contains(info.output, "          GENERIC_MOTION (GenericMotionControl, tool number 0, adjust register 0)\n"))
        << info.output;
}

}  // namespace
