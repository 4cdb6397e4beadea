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

}  // namespace
