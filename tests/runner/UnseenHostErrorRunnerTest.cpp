// A press whose command met a host refusal it never told the user about does not pass for a
// success: the CAM commands outside the manufacturing application, where the operation navigator
// does not exist, answer the navigator's refusal silently.
#include <string>

#include "RunnerFixture.hxx"
#include "RunnerProcess.hxx"

namespace {

using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

class UnseenHostErrorRunner : public runnertest::RunnerFixture {
protected:
    RunnerRun press(const std::string& button, const std::string& actions, const std::string& application) {
        return runner("press zentrikCamToolKits " + button + application + " --save --part " + camPart() +
                      " --script " + script(actions));
    }
};

TEST_F(UnseenHostErrorRunner, NavigatorCommandsOutsideManufacturingFailAndNameTheCall) {
    struct Case {
        const char* button;
        const char* script;
        const char* doneInManufacturing;  // what the same press shows where the navigator exists
    };
    const Case cases[] = {
        {"ZENTRIK_RENAMEPATH_BTN",
         "navigator select CONTOUR_AREA CAVITY_MILL\nset enumRenameOption 2\nset stringReorderInput ROUGH\nok\n", "ROUGH01"},
        {"ZENTRIK_EDITTOOLCHANGE_BTN", "navigator select CAVITY_MILL\nset integerNumber 5\nset integeradust 6\nok\n",
         "tool number 5, adjust register 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const RunnerRun modelling = press(c.button, c.script, "");
        EXPECT_EQ(modelling.exitCode, 1) << modelling.output;
        EXPECT_TRUE(contains(modelling.output, "[host error] UF_UI_ONT_ask_selected_nodes: the CAM session is not started"))
            << modelling.output;
        EXPECT_TRUE(contains(modelling.output, "the user was not told")) << modelling.output;

        const RunnerRun manufacturing = press(c.button, c.script, " --application manufacturing");
        EXPECT_EQ(manufacturing.exitCode, 0) << manufacturing.output;
        EXPECT_FALSE(contains(manufacturing.output, "[host error]")) << manufacturing.output;
        EXPECT_TRUE(contains(manufacturing.output, c.doneInManufacturing)) << manufacturing.output;
    }
}

// A refusal the user saw a message of the command's after passes (the host error stays in the
// transcript); the same two steps the other way round leave the refusal after the last message,
// unseen: the message before it told of something else.
TEST_F(UnseenHostErrorRunner, ARefusalCountsAsSeenOnlyWhenAMessageOfTheCommandFollowsIt) {
    const std::string refused = "set stringReorderInput ROUGH\napply\n";
    const std::string emptyName = "set stringReorderInput \"\"\nok\n";
    struct Case {
        const char* what;
        std::string steps;
        int exitCode;
    };
    const Case cases[] = {
        {"the message follows the refusal", refused + emptyName, 0},
        {"the message comes before the refusal", emptyName + refused, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunnerRun run = press("ZENTRIK_RENAMEPATH_BTN", "navigator select CAVITY_MILL\nset enumRenameOption 2\n" + c.steps, "");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(contains(run.output, "[host error] UF_UI_ONT_ask_selected_nodes: the CAM session is not started")) << run.output;
        EXPECT_TRUE(contains(run.output, "[message] 你指定的刀路主名称不能为空")) << run.output;
        EXPECT_EQ(contains(run.output, "the user was not told"), c.exitCode != 0) << run.output;
    }
}

}  // namespace
