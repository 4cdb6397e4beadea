// The PMI feature control frame through the runner with the shipped scripts on a copy of the
// plate: the clicked value, the frame `nxhost info` lists in the saved part, the PMI information
// command listing it as a feature control frame, and a frame placed outside the modelling range.
#include <string>

#include "HostTest.hxx"
#include "RunnerProcess.hxx"

namespace {

using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

const std::string kExamples = ZENTRIK_EXAMPLES_DIR "/";

class PmiFrameRunner : public nxhost::testing::HostTest {
protected:
    std::string file(const std::string& name) const { return scratch_.file(name); }
    std::string copyOfPlate() {
        const std::string copy = scratch_.file("plate.prt");
        nxhost::testing::writeFile(copy, nxhost::testing::readFile(kExamples + "modelling/plate.prt"));
        return copy;
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(PmiFrameRunner, TheFlatnessFrameIsSavedListedAndClassified) {
    const std::string part = copyOfPlate();
    const RunnerRun press =
        runner("press zentrikToolKits MBD_TOL_BTN --part " + part + " --script " + kExamples + "pmi/flatness_frame.script --save");
    EXPECT_EQ(press.exitCode, 0) << press.output;
    EXPECT_TRUE(contains(press.output, "Value=\"0.005\"")) << press.output;
    EXPECT_TRUE(contains(press.output, "[part saved]")) << press.output;

    const RunnerRun info = runner("info " + part);
    EXPECT_EQ(info.exitCode, 0) << info.output;
    EXPECT_TRUE(contains(info.output, "pmi 1: Fcf")) << info.output;
    EXPECT_TRUE(contains(info.output, "feature control frame: flatness | 0.005 | A | B | C at 50,25,40")) << info.output;
    EXPECT_TRUE(contains(info.output, "plane XY")) << info.output;
    EXPECT_TRUE(contains(info.output, "associated with object ")) << info.output;

    const RunnerRun listed = runner("press zentrikToolKits ZENTRIK_PMIINFOR_BTN --part " + part + " --script " + kExamples +
                                    "pmi/frame_information.script");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_TRUE(contains(listed.output, "| 工程图辅助 | 形位公差 | 平面度 | <My Feature Control Frame> |")) << listed.output;
}

TEST_F(PmiFrameRunner, AFramePlacedOutsideTheModellingRangeIsRefusedAndTheSavedPartHoldsNothingNew) {
    const std::string part = copyOfPlate();
    const RunnerRun before = runner("info " + part);
    ASSERT_EQ(before.exitCode, 0) << before.output;
    const std::string script = file("far.script");
    nxhost::testing::writeFile(script, "set stringTValue 0.01\nset specifyCursorLocation 1e308 25 40\nok\ncancel\n");
    const RunnerRun press = runner("press zentrikToolKits MBD_TOL_BTN --part " + part + " --script " + script + " --save");
    EXPECT_EQ(press.exitCode, 0) << "the refusal was shown to the user\n" << press.output;
    EXPECT_TRUE(contains(press.output, "The feature control frame's origin lies outside the modelling range of ±1000000 mm"))
        << press.output;
    EXPECT_EQ(runner("info " + part).output, before.output) << "the saved part holds nothing new";
}

}  // namespace
