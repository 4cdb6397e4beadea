// Bad input refused before it can do harm, each with the exit code the README gives it: a script
// that cannot be read, a command line naming the wrong kind of path, a layout or settings file the
// host will not read; and with --json every outcome as one JSON document.
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

#include "RunnerFixture.hxx"
#include "RunnerProcess.hxx"

namespace {

namespace fs = std::filesystem;
using runnertest::contains;
using runnertest::runner;
using runnertest::runnerAfter;
using runnertest::RunnerRun;
using runnertest::runnerStdout;

std::string repeated(const std::string& text, int times) {
    std::string joined;
    for (int i = 0; i < times; ++i) joined += text;
    return joined;
}

class RunnerRefusals : public runnertest::RunnerFixture {
protected:
    static nlohmann::json parsed(const RunnerRun& run) {
        nlohmann::json document;
        EXPECT_NO_THROW(document = nlohmann::json::parse(run.output)) << run.output;
        return document;
    }
};

// Whatever is wrong in the script's text, nothing is pressed, the exit code is the script's, and the
// message names the line and what on it is wrong; invisible bytes are spelt out.
TEST_F(RunnerRefusals, AScriptThatCannotBeReadExitsAsAFailedScript) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"show\nsett stringCustomer A\ncancel\n", "script line 2: unknown action \"sett\""},
        {"show\nset stringCustomer \"two words\ncancel\n", "script line 2: the quote opened at byte 20 is never closed (\"two words)"},
        {"show\n\xEF\xBB\xBFshow\ncancel\n", "script line 2: unknown action \"<U+FEFF>show\""},
        {"set stringCustomer \xBB\xAA\xB6\xAB\ncancel\n", "script line 1: byte 20 is not UTF-8"},
        {"show\nset stringCustomer Zentrik\xFC\ncancel\n", "script line 2: byte 27 is not UTF-8"},
        {"set stringCustomer a\x01" "b\ncancel\n", "script line 1: byte 21 is a control character (U+0001)"},
        {"set stringCustomer a\rb\ncancel\n", "script line 1: byte 21 is a control character (U+000D)"},
        {std::string("set stringCustomer a\0b\ncancel\n", 30), "script line 1: byte 21 is a control character (U+0000)"},
        {"set stringCustomer a\xC2\x85" "b\ncancel\n", "script line 1: byte 21 is a control character (U+0085)"},
        // A line past 64 KiB is refused at its line, whatever it holds.
        {"show\nset stringCustomer " + std::string(70000, 'a') + "\ncancel\n", "script line 2: the line is longer than 65536 bytes"},
        {"show\n" + std::string(1 << 20, '\0') + "\n", "script line 2: the line is longer than 65536 bytes"},
        // A long word is shown by its first 80 characters.
        {"show\n" + std::string(200, 'x') + "\ncancel\n", "script line 2: unknown action \"" + std::string(80, 'x') + "...\""},
        {"show\n" + repeated("字", 81) + "\ncancel\n", "script line 2: unknown action \"" + repeated("字", 80) + "...\""},
        {"set stringCustomer \"" + std::string(100, 'q') + "\n", "script line 1: the quote opened at byte 20 is never closed (\"" + std::string(79, 'q') + "...)"},
    };
    const std::string part = newPart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string file = script(c.text);
        const RunnerRun run = runner("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --part " + part + " --script " + file);
        EXPECT_EQ(run.exitCode, 3) << run.output;
        EXPECT_TRUE(contains(run.output, "nxhost: " + std::string(c.message) + "\n")) << run.output;
        EXPECT_FALSE(contains(run.output, "dialog")) << "nothing was pressed: " << run.output;

        const RunnerRun json = runnerStdout("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --json --part " + part + " --script " + file);
        EXPECT_EQ(json.exitCode, 3);
        const nlohmann::json document = parsed(json);
        EXPECT_EQ(document.value("error", ""), c.message);
        EXPECT_EQ(document.value("exit", 0), 3);
    }
}

// A 3D text typed with a sequence cut short (a lead byte with nothing after it): refused at its line,
// never laid out.
TEST_F(RunnerRefusals, ATextCutShortInsideACharacterIsRefusedAtItsLine) {
    const std::string plate = scratch.file("plate.prt");
    fs::copy_file(ZENTRIK_EXAMPLES_DIR "/modelling/plate.prt", plate);
    const RunnerRun run = runner("press zentrikToolKits ZENTRIK_3DTEXT_BTN --json --part " + plate + " --script " +
                                 script("set stringText ZentrikZentrikZentrikZZ\xFC\nset stringSize 5\nset stringType 宋体\n"
                                        "select selection0 face@70,25,20\nset stringHeight 0.5\nok\n"));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(contains(run.output, "\"script line 1: byte 39 is not UTF-8\"")) << run.output;
    EXPECT_FALSE(contains(run.output, "TEXT")) << run.output;
}

// A word the script's user could not use is told by its first 80 characters, in the transcript and
// in the reason the press failed alike.
TEST_F(RunnerRefusals, ALongWordIsToldCutShort) {
    const std::string part = newPart();
    const std::string word = std::string(100, 'b') + std::string(100, 'c');
    const struct {
        std::string block;
        std::string shown;
    } cases[] = {
        {word, std::string(80, 'b') + "..."},
        {std::string(80, 'd'), std::string(80, 'd')},
        {"\"\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const RunnerRun run = runner("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --part " + part + " --script " + script("press " + c.block + "\n"));
        EXPECT_EQ(run.exitCode, 3) << run.output;
        const std::string told = "script line 1: press: the dialog has no block " + c.shown;
        EXPECT_TRUE(contains(run.output, "[script error] " + told + "\n")) << run.output;
        EXPECT_TRUE(contains(run.output, "nxhost: the user script failed at " + told + "; nothing was saved\n")) << run.output;
        EXPECT_FALSE(contains(run.output, std::string(81, c.shown.empty() ? 'b' : c.shown[0]))) << run.output;
    }
}

// A byte-order mark before the first line and Windows line ends are how Notepad saves a script.
TEST_F(RunnerRefusals, AByteOrderMarkAndWindowsLineEndsAreRead) {
    const std::string part = newPart();
    const RunnerRun run = runner("press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --part " + part + " --script " +
                                 script("\xEF\xBB\xBFshow stringCustomer\r\ncancel\r\n"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "stringCustomer")) << run.output;
    EXPECT_TRUE(contains(run.output, "(Cancel)")) << run.output;
}

// A path of the wrong kind is a command-line error, found before anything runs: no copy of the
// install folder is made and no part is opened.
TEST_F(RunnerRefusals, PathsOfTheWrongKindAreCommandLineErrors) {
    const std::string part = newPart();
    const std::string file = script("cancel\n");
    const std::string folder = scratch.file("folder");
    fs::create_directory(folder);
    const std::string data = scratch.file("data");
    // A pipe no one writes to: reading it would wait for ever.
    const std::string pipe = scratch.file("pipe.script");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string options;
        std::string message;
    } cases[] = {
        {"--install " + scratch.file("missing"), "nxhost: --install names no folder: " + scratch.file("missing") + " does not exist\n"},
        {"--install " + file, "nxhost: --install names " + file + ", which is a file, not a folder\n"},
        {"--script " + folder, "nxhost: --script names " + folder + ", which is a folder, not a script file\n"},
        {"--script /dev/null", "nxhost: --script names /dev/null, which is not a regular file (a device, pipe or socket)\n"},
        {"--script " + pipe, "nxhost: --script names " + pipe + ", which is not a regular file (a device, pipe or socket)\n"},
        {"--install ''", "nxhost: --install names no folder: its value is empty\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string press = "press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --part " + part + " " + c.options;
        const RunnerRun run = runnerAfter("unset zentrikToolKits_Dir; export XDG_DATA_HOME=" + data, press);
        EXPECT_EQ(run.exitCode, 64) << run.output;
        EXPECT_TRUE(contains(run.output, c.message)) << run.output;
        EXPECT_TRUE(contains(run.output, "usage:")) << run.output;
        EXPECT_FALSE(contains(run.output, "dialog")) << run.output;
        EXPECT_FALSE(fs::exists(data)) << "the install folder was copied";

        const RunnerRun json = runnerStdout(press + " --json");
        EXPECT_EQ(json.exitCode, 64);
        EXPECT_EQ(parsed(json), (nlohmann::json{{"error", c.message.substr(8, c.message.size() - 9)}, {"exit", 64}}));
    }
}

// With --json stdout holds one document whatever the outcome; the error is also said on stderr.
TEST_F(RunnerRefusals, EveryOutcomeIsOneJsonDocument) {
    const std::string part = newPart();
    const struct {
        std::string arguments;
        int exitCode;
        const char* error;
    } failures[] = {
        {"press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --json --part " + scratch.file("none.prt"), 1, "none.prt"},
        {"press noSuchLibrary SOME_BTN --json --part " + part, 2, "plug-in library not found: "},
        {"press zentrikToolKits --json", 64, "press needs LIBRARY and BUTTON"},
        {"--json fly", 64, "unknown command fly"},
        {"press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --json --part " + part + " --script " + scratch.file("\xBB\xAA.script"), 3,
         "cannot read the user script "},
        {"new " + part + " --json", 1, "model.prt"},
        {"buttons noSuchLibrary --json", 1, "noSuchLibrary ships no menu file"},
        {"info " + scratch.file("none.prt") + " --json", 1, "none.prt"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.arguments);
        const RunnerRun run = runnerStdout(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        const nlohmann::json document = parsed(run);
        EXPECT_EQ(document.size(), 2u) << document.dump();
        EXPECT_TRUE(contains(document.value("error", ""), c.error)) << document.dump();
        EXPECT_EQ(document.value("exit", 0), c.exitCode);
    }
    // A name the terminal cannot show as UTF-8 comes out replaced, and the document still parses.
    EXPECT_TRUE(contains(parsed(runnerStdout(failures[4].arguments)).value("error", ""), "\xEF\xBF\xBD"));

    const std::string created = scratch.file("created.prt");
    EXPECT_EQ(parsed(runnerStdout("new " + created + " --json")), (nlohmann::json{{"created", created}}));
    EXPECT_TRUE(fs::exists(created));

    const nlohmann::json menus = parsed(runnerStdout("buttons --json"));
    std::set<std::string> libraries;
    bool configButton = false;
    for (const nlohmann::json& library : menus.at("libraries")) {
        libraries.insert(library.at("library").get<std::string>());
        for (const nlohmann::json& button : library.at("buttons"))
            configButton = configButton || (button.at("name") == "ZENTRIK_TOOLKITS_CONFIG" && !button.at("label").get<std::string>().empty());
    }
    EXPECT_EQ(libraries, (std::set<std::string>{"Draftmate", "zentrikCamToolKits", "zentrikToolKits"}));
    EXPECT_TRUE(configButton) << menus.dump();

    // A press carries its exit code in its transcript.
    const RunnerRun unanswered = runnerStdout("press zentrikToolKits NO_SUCH_BTN --json --part " + part);
    EXPECT_EQ(unanswered.exitCode, 4);
    const nlohmann::json transcript = parsed(unanswered);
    EXPECT_EQ(transcript.value("exit", 0), 4);
    EXPECT_TRUE(contains(transcript.value("failure", ""), "no command of zentrikToolKits answered NO_SUCH_BTN"));
    EXPECT_EQ(parsed(runnerStdout("press zentrikToolKits ZENTRIK_REMOVEHIGHLIGHT_BTN --json --part " + part)).value("exit", -1), 0);
}

// A layout that is missing or damaged is a file the host refused: exit 1 naming the file and why,
// and nothing said about the script whose actions the dialog never took.
TEST_F(RunnerRefusals, AMissingOrDamagedLayoutIsARefusedFile) {
    const std::string layouts = scratch.file("layouts");
    fs::create_directory(layouts);
    const std::string layout = layouts + "/zentrikToolKits_projectInit.dlx";
    const std::string part = newPart();
    const std::string file = script("set stringCustomer A\nok\n");
    const struct {
        std::string content;  // empty: no layout file at all
        std::string refusal;
    } cases[] = {
        {"", "[file refused] zentrikToolKits_projectInit.dlx: no such dialog layout file in " + layouts},
        {"<dialog title=\"x\"><block", "[file refused] " + layout + ": not readable XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        fs::remove(layout);
        if (!c.content.empty()) nxhost::testing::writeFile(layout, c.content);
        const RunnerRun run = runnerAfter("export NXHOST_DIALOG_DIRS=" + layouts,
                                          "press zentrikToolKits ZENTRIK_PROJECTINIT_BTN --save --part " + part + " --script " + file);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(contains(run.output, c.refusal)) << run.output;
        EXPECT_TRUE(contains(run.output, "nxhost: the host refused ")) << run.output;
        EXPECT_FALSE(contains(run.output, "script")) << run.output;
        EXPECT_FALSE(contains(run.output, "[part saved]")) << run.output;
    }
}

// A settings file of the install folder that is not UTF-8 (GBK, from an older installation) is
// refused when the command reads it, naming its first bad line; nothing is made from its bytes.
TEST_F(RunnerRefusals, ASettingsFileThatIsNotUtf8IsRefused) {
    const std::string gbk = "\xBB\xAA\xB6\xAB";  // "华东" in GBK
    const std::string part = newPart();
    const struct {
        const char* button;
        const char* file;
        std::string content;
        int line;
    } cases[] = {
        {"ZENTRIK_BATCHATTRADD_BTN", "partBatchAttr.dat", "# attributes\n" + gbk + "=1\n", 2},
        {"ZENTRIK_3DTEXT_BTN", "3dTextSettings.dat", "Zentrik\n5\n" + gbk + "\n10\n", 3},
        {"ZENTRIK_PROJECTINIT_BTN", "Customers.dat", gbk + "\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string original = install().read(std::string("configurations/") + c.file);
        install().write(std::string("configurations/") + c.file, c.content);
        const RunnerRun run = runner(std::string("press zentrikToolKits ") + c.button + " --json --part " + part + " --script " +
                                     script("cancel\n"));
        install().write(std::string("configurations/") + c.file, original);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        const std::string refusal = install().configurations(c.file) + ": line " + std::to_string(c.line) + " is not UTF-8";
        EXPECT_TRUE(contains(run.output, "nxhost: the host refused " + install().configurations(c.file) + " (line ")) << run.output;
        const std::size_t end = run.output.rfind("}\n");
        ASSERT_NE(end, std::string::npos) << run.output;
        const nlohmann::json document = nlohmann::json::parse(run.output.substr(0, end + 1));
        bool refused = false;
        for (const nlohmann::json& event : document.at("events"))
            refused = refused || (event.at("kind") == "file refused" && event.at("title").get<std::string>() + ": " +
                                                                                event.at("text").get<std::string>() == refusal);
        EXPECT_TRUE(refused) << run.output;
        EXPECT_FALSE(contains(run.output, "\xEF\xBF\xBD")) << "the file's bytes reached the transcript";
        EXPECT_EQ(document.value("exit", 0), 1);
    }
}

// The translucency display is a session preference the runner sets before the press; the face
// translucency command asks to switch it on when it is off.
TEST_F(RunnerRefusals, TheSessionsTranslucencyDisplayIsSetFromTheCommandLine) {
    const std::string plate = scratch.file("pocket_plate.prt");
    fs::copy_file(ZENTRIK_EXAMPLES_DIR "/modelling/pocket_plate.prt", plate);
    const std::string question = "检测到当前系统透明度设置未开启，确认要开启吗?";
    const std::string press = "press zentrikToolKits ZENTRIK_CHANGETRANSLUCENCY_BTN --part " + plate;
    const RunnerRun off = runner(press + " --session translucency=off --script " + script("answer no\n"));
    EXPECT_EQ(off.exitCode, 0) << off.output;
    EXPECT_TRUE(contains(off.output, question)) << off.output;
    EXPECT_TRUE(contains(off.output, "此功能无效")) << off.output;
    for (const char* session : {"", " --session translucency=on"}) {
        const RunnerRun on = runner(press + session + " --script " + script("cancel\n"));
        EXPECT_EQ(on.exitCode, 0) << session << on.output;
        EXPECT_FALSE(contains(on.output, question)) << session << on.output;
        EXPECT_TRUE(contains(on.output, "(Cancel)")) << session << on.output;
    }
    const RunnerRun wrong = runner(press + " --session translucency=maybe");
    EXPECT_EQ(wrong.exitCode, 64) << wrong.output;
    EXPECT_TRUE(contains(wrong.output, "--session takes translucency=on or translucency=off, not translucency=maybe")) << wrong.output;
}

}  // namespace
