// What the runner tells the user about a run: a script that failed, a button no command answered,
// a save that failed (each with its own exit code and the transcript still printed), what a press
// changed, the menus, and the install folder it works on.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>

#include "RunnerFixture.hxx"
#include "RunnerProcess.hxx"

namespace {

namespace fs = std::filesystem;
using runnertest::contains;
using runnertest::runner;
using runnertest::runnerAfter;
using runnertest::RunnerRun;

using RunnerOutcome = runnertest::RunnerFixture;

// Whatever the action the user could not do, play ends at its line: the dialog closes as Close,
// the command's OK is never played, nothing is saved, and the exit code says so.
TEST_F(RunnerOutcome, AFailedScriptedActionEndsThePlayAndNothingIsSaved) {
    struct Case {
        const char* failing;
        const char* why;
    };
    const Case cases[] = {
        {"set noSuchBlock 3", "the dialog has no block noSuchBlock"},
        {"set integerCreateBatchUL abc", "integerCreateBatchUL"},
        {"select noSuchBlock NoSuchBody", "noSuchBlock"},
        {"fly", "unknown action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        const std::string part = camPart();
        const std::string before = nxhost::testing::readFile(part);
        const RunnerRun run = runner("press zentrikCamToolKits ZENTRIK_CREATEPROGRAMGROUP_BTN --application manufacturing --save --part " +
                                     part + " --script " +
                                     script(std::string("set enumCreateActions 1\nset integerCreateBatchLL 1\n") + c.failing +
                                            "\nset integerCreateBatchUL 5\nok\n"));
        if (std::string(c.failing) == "fly") {
            // A line that is no action at all stops the run before anything is pressed.
            EXPECT_EQ(run.exitCode, 3) << run.output;
            EXPECT_TRUE(contains(run.output, "nxhost: script line 3: unknown action \"fly\"")) << run.output;
            EXPECT_FALSE(contains(run.output, "dialog")) << run.output;
        } else {
            EXPECT_EQ(run.exitCode, 3) << run.output;
            EXPECT_TRUE(contains(run.output, "the user script failed at script line 3: ")) << run.output;
            EXPECT_TRUE(contains(run.output, c.why)) << run.output;
            EXPECT_TRUE(contains(run.output, "(Close)")) << run.output;
            EXPECT_FALSE(contains(run.output, "(OK)")) << run.output;
            EXPECT_FALSE(contains(run.output, "[part saved]")) << run.output;
        }
        EXPECT_TRUE(nxhost::testing::readFile(part) == before) << "the part file was written";
        EXPECT_FALSE(contains(runner("info " + part).output, "PROGRAM01")) << "groups were created";
    }
}

TEST_F(RunnerOutcome, AButtonNoCommandAnswersIsReported) {
    const std::string part = newPart();
    const char* const unanswered[] = {"NO_SUCH_BTN", "zentrik_toolkits_config"};
    for (const char* button : unanswered) {
        SCOPED_TRACE(button);
        const RunnerRun run = runner(std::string("press zentrikToolKits ") + button + " --part " + part);
        EXPECT_EQ(run.exitCode, 4) << run.output;
        EXPECT_TRUE(contains(run.output, std::string("no command of zentrikToolKits answered ") + button)) << run.output;
    }
    // A command that has nothing to do still answers.
    const RunnerRun quiet = runner("press zentrikToolKits ZENTRIK_REMOVEHIGHLIGHT_BTN --part " + part);
    EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
    const RunnerRun about = runner("press zentrikToolKits ABOUTTOOLKITS");
    EXPECT_EQ(about.exitCode, 0) << about.output;
}

TEST_F(RunnerOutcome, EveryPluginListsItsMenuButtons) {
    const RunnerRun toolkit = runner("buttons zentrikToolKits");
    EXPECT_EQ(toolkit.exitCode, 0) << toolkit.output;
    for (const char* button : {"ZENTRIK_TOOLKITS_CONFIG", "ZENTRIK_COLORFACE_BTN", "MBD_TOL_BTN", "ABOUTTOOLKITS"})
        EXPECT_TRUE(contains(toolkit.output, std::string("\n  ") + button + "  ")) << button << "\n" << toolkit.output;
    const RunnerRun all = runner("buttons");
    EXPECT_EQ(all.exitCode, 0) << all.output;
    for (const char* line : {"Draftmate:\n", "zentrikCamToolKits:\n", "zentrikToolKits:\n", "  DMT_TOL_BTN  ", "  ZENTRIK_MOLDCAM_BTN  "})
        EXPECT_TRUE(contains(all.output, line)) << line << "\n" << all.output;
    EXPECT_EQ(runner("buttons noSuchLibrary").exitCode, 1);
}

// Text that is not UTF-8 (a GBK list file) is refused where it is read, and the JSON still parses,
// whatever bytes the refusal met.
TEST_F(RunnerOutcome, JsonParsesWhateverTheTextsBytes) {
    const std::string gbk = "\xBB\xAA\xB6\xAB";  // "华东" in GBK
    install().write("configurations/Customers.dat", gbk + "\n");
    const std::string part = newPart();
    const RunnerRun run = runner("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --json --part " + part + " --script " +
                                 script("show stringCustomer\ncancel\n"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    const std::size_t end = run.output.rfind("}\n");
    ASSERT_NE(end, std::string::npos) << run.output;
    nlohmann::json parsed;
    ASSERT_NO_THROW(parsed = nlohmann::json::parse(run.output.substr(0, end + 1))) << run.output;
    EXPECT_TRUE(contains(parsed.dump(), "\"text\":\"line 1 is not UTF-8\",\"title\":\"" + install().configurations("Customers.dat")))
        << parsed.dump();
}

// A save that fails (here the file size limit stops every write) is reported with its own exit
// code after the transcript, and the part file keeps its old content.
TEST_F(RunnerOutcome, AFailedSaveStillPrintsTheTranscript) {
    const std::string part = camPart();
    const std::string before = nxhost::testing::readFile(part);
    const RunnerRun run = runnerAfter("trap '' XFSZ; ulimit -f 0",
                                      "press zentrikCamToolKits ZENTRIK_CREATEPROGRAMGROUP_BTN --application manufacturing --save --json --part " +
                                          part + " --script " ZENTRIK_EXAMPLES_DIR "/cam/create_batch.script");
    EXPECT_EQ(run.exitCode, 5) << run.output;
    const std::size_t end = run.output.rfind("}\n");
    ASSERT_NE(end, std::string::npos) << run.output;
    nlohmann::json parsed;
    ASSERT_NO_THROW(parsed = nlohmann::json::parse(run.output.substr(0, end + 1))) << run.output;
    EXPECT_TRUE(contains(parsed.value("failure", ""), "saving failed: ")) << run.output;
    EXPECT_TRUE(contains(parsed.dump(), "(OK)") || contains(parsed.dump(), "\"OK\"")) << run.output;
    EXPECT_TRUE(nxhost::testing::readFile(part) == before);
}

TEST_F(RunnerOutcome, APressSaysWhatItChanged) {
    const std::string part = camPart();
    const RunnerRun groups = runner("press zentrikCamToolKits ZENTRIK_CREATEPROGRAMGROUP_BTN --application manufacturing --part " + part +
                                    " --script " ZENTRIK_EXAMPLES_DIR "/cam/create_batch.script");
    EXPECT_EQ(groups.exitCode, 0) << groups.output;
    // Without CAM preferences the batch is named after the program root's first group.
    for (const char* line : {"\nchanges:\n", "  created: CAM setup > program order > NC_PROGRAM > PROGRAM01 (tag ",
                             "  created: CAM setup > program order > NC_PROGRAM > PROGRAM04 (tag "})
        EXPECT_TRUE(contains(groups.output, line)) << line << "\n" << groups.output;
    EXPECT_FALSE(contains(groups.output, "PROGRAM05")) << groups.output;

    const std::string plate = scratch.file("plate.prt");
    nxhost::testing::writeFile(plate, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/modelling/plate.prt"));
    const RunnerRun centres = runner("press zentrikToolKits ZENTRIK_CURVECENTER_BTN --part " + plate +
                                     " --script " ZENTRIK_EXAMPLES_DIR "/modelling/curve_center.script");
    EXPECT_EQ(centres.exitCode, 0) << centres.output;
    for (const char* piece : {"  created: point:0 (tag ", "): (30, 25, 20), colour", "  created: point:1 (tag ", "): (90, 40, 20), colour"})
        EXPECT_TRUE(contains(centres.output, piece)) << piece << "\n" << centres.output;
    EXPECT_FALSE(contains(centres.output, "deleted: ")) << centres.output;

    const std::string model = newPart();
    const RunnerRun preferences = runner("press zentrikToolKits ZENTRIK_TOOLKITS_CONFIG --part " + model + " --script " ZENTRIK_EXAMPLES_DIR
                                         "/preferences/preferences.script");
    EXPECT_EQ(preferences.exitCode, 0) << preferences.output;
    EXPECT_TRUE(contains(preferences.output, "  file written: " + fs::weakly_canonical(install().configurations("zentrikToolKitsPreferences.xml")).string() + "\n"))
        << preferences.output;
}

// A changed object is reported once as changed (not as deleted and created again), removed bodies
// as deleted, each with what a user can check.
TEST_F(RunnerOutcome, ChangedObjectsAreToldFromCreatedAndDeletedOnes) {
    const std::string drawing = scratch.file("dimensions.prt");
    nxhost::testing::writeFile(drawing, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/drafting/dimensions.prt"));
    const RunnerRun fit = runner("press Draftmate DMT_FIT_BTN --part " + drawing + " --script " ZENTRIK_EXAMPLES_DIR "/drafting/zone_f7.script");
    EXPECT_EQ(fit.exitCode, 0) << fit.output;
    EXPECT_TRUE(contains(fit.output, "  changed: dimensions > dimension:4 \"C600\" > tolerance: limit and fit f7, shown as symbol and "
                                     "tolerance (none → limit and fit f7, shown as symbol and tolerance)\n"))
        << fit.output;
    EXPECT_FALSE(contains(fit.output, "deleted: ")) << fit.output;

    const std::string blocks = scratch.file("touching_blocks.prt");
    nxhost::testing::writeFile(blocks, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/modelling/touching_blocks.prt"));
    const RunnerRun unite = runner("press zentrikToolKits ZENTRIK_SMARTUNITE_BTN --part " + blocks + " --script " ZENTRIK_EXAMPLES_DIR
                                   "/modelling/smart_unite.script");
    EXPECT_EQ(unite.exitCode, 0) << unite.output;
    for (const char* piece : {"  changed: body:0 (tag ", "\"P\": solid, colour 87, layer 1, box (0, 0, 0) - (80, 40, 20)",
                              "  deleted: body:1 (tag ", "\"Q\": solid", "  deleted: body:2 (tag ", "\"R\": solid", ": UNITE, outputs "})
        EXPECT_TRUE(contains(unite.output, piece)) << piece << "\n" << unite.output;
}

// Without --install or the variable, a press works on the user's own copy of the shipped folder;
// --install wins over the variable.
TEST_F(RunnerOutcome, TheInstallFolderIsTheOptionThenTheVariableThenTheUsersCopy) {
    const std::string part = newPart();
    const std::string press = "press zentrikToolKits ZENTRIK_TOOLKITS_CONFIG --part " + part + " --script " ZENTRIK_EXAMPLES_DIR
                              "/preferences/preferences.script";
    const std::string written = "configurations/zentrikToolKitsPreferences.xml";

    const std::string data = scratch.file("data");
    const RunnerRun copied = runnerAfter("unset zentrikToolKits_Dir; export XDG_DATA_HOME=" + data, press);
    EXPECT_EQ(copied.exitCode, 0) << copied.output;
    EXPECT_TRUE(fs::exists(data + "/nxhost/install/" + written)) << copied.output;
    EXPECT_TRUE(fs::exists(data + "/nxhost/install/Data/config.dat"));
    EXPECT_FALSE(fs::exists(nxhost::testing::shippedInstallDir() + "/" + written)) << "the shipped folder was written";

    const std::string option = scratch.file("option");
    fs::copy(nxhost::testing::shippedInstallDir(), option, fs::copy_options::recursive);
    const RunnerRun chosen = runner(press + " --install " + option);
    EXPECT_EQ(chosen.exitCode, 0) << chosen.output;
    EXPECT_TRUE(fs::exists(option + "/" + written));
    EXPECT_FALSE(fs::exists(install().path(written))) << "the variable's folder was written";
}

TEST_F(RunnerOutcome, InfoPrintsJsonWithTheNamesAScriptUses) {
    const RunnerRun run = runner("info --json " ZENTRIK_EXAMPLES_DIR "/modelling/plate.prt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json parsed;
    ASSERT_NO_THROW(parsed = nlohmann::json::parse(run.output)) << run.output;
    EXPECT_TRUE(contains(parsed.value("part", ""), "plate.prt"));
    std::map<std::string, nlohmann::json> byId;
    for (const nlohmann::json& line : parsed.at("lines"))
        if (line.contains("id")) byId[line.at("id").get<std::string>()] = line;
    ASSERT_TRUE(byId.count("body:0")) << run.output;
    EXPECT_TRUE(contains(byId["body:0"].at("text").get<std::string>(), "box (0, 0, 0) - (100, 50, 20)"));
    ASSERT_TRUE(byId.count("face:0")) << run.output;
    EXPECT_EQ(byId["face:0"].at("at").size(), 3u);
    EXPECT_EQ(byId["face:0"].at("depth"), 2);
    EXPECT_TRUE(byId.count("edge:0"));
}

// The PMI table through the runner: a node named #2 without quotes, and every row of the shown
// table given in JSON as one cell per column.
TEST_F(RunnerOutcome, TreeRowsComeAsCellListsAndNodesByNumberNeedNoQuotes) {
    const std::string part = scratch.file("pmi_sample.prt");
    nxhost::testing::writeFile(part, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/pmi/pmi_sample.prt"));
    const RunnerRun run = runner("press zentrikToolKits ZENTRIK_PMIINFOR_BTN --json --part " + part + " --script " +
                                 script("tree tree_controlInfor click #2 # the second row\nshow tree_controlInfor\nclose\n"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    nlohmann::json parsed;
    ASSERT_NO_THROW(parsed = nlohmann::json::parse(run.output)) << run.output;
    std::vector<nlohmann::json> rows;
    for (const nlohmann::json& event : parsed.at("events"))
        if (event.at("title") == "tree_controlInfor" && event.contains("cells")) rows.push_back(event);
    ASSERT_GT(rows.size(), 2u) << run.output;
    const std::size_t columns = rows.front().at("cells").size();
    EXPECT_GT(columns, 1u);
    for (const nlohmann::json& row : rows) EXPECT_EQ(row.at("cells").size(), columns) << row.dump();
    EXPECT_FALSE(contains(run.output, "script error")) << run.output;
}

TEST_F(RunnerOutcome, ShowWithoutABlockListsTheDialogsBlocks) {
    const std::string part = newPart();
    const RunnerRun run = runner("press zentrikToolKits ZENTRIK_TOOLKITS_CONFIG --part " + part + " --script " + script("show\ncancel\n"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Nested as the layout holds them, with type, label and value.
    EXPECT_TRUE(contains(run.output, ":   explorerNodeImportParts: Group \"标准件导入\"\n")) << run.output;
    EXPECT_TRUE(contains(run.output, ":     nativeFolderBrowserImportParts: NativeFolderBrowser \"标准件目录\" Path=\"" +
                                         install().path("Data") + "\"\n"))
        << run.output;
}

}  // namespace
