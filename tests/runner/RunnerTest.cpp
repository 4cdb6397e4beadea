// The nxhost runner as a user calls it: new part, press with a part and a script, info, errors.
#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "HostTest.hxx"

#ifndef NXHOST_RUNNER
#define NXHOST_RUNNER "nxhost"
#endif
#ifndef ZENTRIK_EXAMPLES_DIR
#define ZENTRIK_EXAMPLES_DIR "examples"
#endif

namespace {

using nxhost::testing::HostTest;

struct RunnerRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

RunnerRun runner(const std::string& arguments) {
    const std::string command = std::string(NXHOST_RUNNER) + " " + arguments + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "cannot start the runner"};
    std::string output;
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), count);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(HostTest, RunnerPressesPreferencesWithAScriptAndShowsWhatTheUserSaw) {
    nxhost::testing::ScratchDir scratch;
    const std::string part = scratch.file("model.prt");
    ASSERT_EQ(runner("new " + part).exitCode, 0);

    RunnerRun press = runner("press zentrikToolKits ZENTRIK_TOOLKITS_CONFIG --part " + part + " --script " +
                       ZENTRIK_EXAMPLES_DIR "/preferences/preferences.script");
    EXPECT_EQ(press.exitCode, 0) << press.output;
    EXPECT_TRUE(contains(press.output, "[dialog shown] zentrikToolKits_Preferences.dlx")) << press.output;
    EXPECT_TRUE(contains(press.output, "[process] notepad.exe " + install().configurations("Customers.dat"))) << press.output;
    EXPECT_TRUE(contains(press.output, "[dialog closed] zentrikToolKits_Preferences.dlx (OK)")) << press.output;
    EXPECT_TRUE(contains(install().read("configurations/zentrikToolKitsPreferences.xml"),
                         "nativeFolderBrowserImportParts=\"/srv/zentrik/标准件库\""));

    RunnerRun about = runner("press zentrikToolKits ABOUTTOOLKITS --json");
    EXPECT_EQ(about.exitCode, 0);
    EXPECT_TRUE(contains(about.output, "\"kind\": \"window\"")) << about.output;

    RunnerRun info = runner("info " + part);
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_TRUE(contains(info.output, "units: millimeters")) << info.output;
}

TEST_F(HostTest, RunnerPrintsACamSetupAndTakesTheApplication) {
    RunnerRun info = runner("info " ZENTRIK_EXAMPLES_DIR "/cam/mould_cam.prt");
    EXPECT_EQ(info.exitCode, 0) << info.output;
    EXPECT_TRUE(contains(info.output, "    program order:\n"
                                      "      NC_PROGRAM\n"
                                      "        PROGRAM\n"
                                      "          CAVITY_MILL (CavityMilling)\n"))
        << info.output;

    EXPECT_EQ(runner("press zentrikToolKits NO_SUCH_BUTTON --application manufacturing").exitCode, 0);
    EXPECT_EQ(runner("press zentrikToolKits NO_SUCH_BUTTON --application 16").exitCode, 0);
    RunnerRun unknown = runner("press zentrikToolKits NO_SUCH_BUTTON --application drafting");
    EXPECT_EQ(unknown.exitCode, 64);
    EXPECT_TRUE(contains(unknown.output, "--application takes modeling, manufacturing or an application code")) << unknown.output;
}

TEST_F(HostTest, RunnerRefusesWhatCannotRun) {
    EXPECT_EQ(runner("press noSuchLibrary X").exitCode, 2);
    EXPECT_EQ(runner("press zentrikToolKits X --part /no/such.prt").exitCode, 1);
    RunnerRun badScript = runner("press zentrikToolKits X --script /no/such.script");
    EXPECT_EQ(badScript.exitCode, 1);
    EXPECT_TRUE(contains(badScript.output, "cannot read the user script")) << badScript.output;
    EXPECT_EQ(runner("fly").exitCode, 64);
}

}  // namespace
