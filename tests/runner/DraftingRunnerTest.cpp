// The limits-and-fits command through the runner on a copy of the sample drawing and the shipped
// user scripts: what a user sees, and what `nxhost info` shows of the saved part.
#include <string>

#include "HostTest.hxx"
#include "RunnerProcess.hxx"

namespace {

using nxhost::testing::HostTest;
using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

// The folder ends in a slash, so sample and script names are appended to it directly.
const std::string kExamples = ZENTRIK_EXAMPLES_DIR "/drafting/";

// Each test gets its own scratch folder through the ScratchDir member, so copies of the sample
// from different tests never meet.
class DraftingRunner : public HostTest {
protected:
    // Presses run with --save, so tests work on this copy and the shipped sample stays as it is; a
    // second call in one test overwrites the same copy.
    std::string copyOfSample() {
        const std::string copy = scratch_.file("dimensions.prt");
        nxhost::testing::writeFile(copy, nxhost::testing::readFile(kExamples + "dimensions.prt"));
        return copy;
    }
    static RunnerRun pressFit(const std::string& part, const std::string& script) { return pressOn("DMT_FIT_BTN", part, script); }
    // The part path is used as given, while the script is always taken from the shipped drafting
    // examples folder.
    static RunnerRun pressOn(const std::string& button, const std::string& part, const std::string& script) {
        return runner("press Draftmate " + button + " --part " + part + " --script " + kExamples + script + " --save");
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(DraftingRunner, TheFitH7g6GoesOnTheDiameterAndTheZoneF7OnTheCylinder) {
    const std::string part = copyOfSample();
    const RunnerRun fit = pressFit(part, "fit_h7g6.script");
    EXPECT_EQ(fit.exitCode, 0) << fit.output;
    EXPECT_TRUE(contains(fit.output, "Value=\"H7/g6\"")) << fit.output;
    EXPECT_TRUE(contains(fit.output, "doubleUpper: Double") && contains(fit.output, "Value=0.041")) << fit.output;
    EXPECT_TRUE(contains(fit.output, "Value=0.007")) << fit.output;
    EXPECT_TRUE(contains(fit.output, "配合特性: 具有很小间隙")) << fit.output;
    EXPECT_TRUE(contains(fit.output, "[dialog closed] DMT_fitTolerance.dlx (OK)")) << fit.output;

    // This press runs on the part the fit press saved, so the info below shows what both commands
    // left.
    const RunnerRun zone = pressFit(part, "zone_f7.script");
    EXPECT_EQ(zone.exitCode, 0) << zone.output;
    EXPECT_TRUE(contains(zone.output, "上公差:-0.076000\n下公差:-0.146000")) << zone.output;
    // Neither press may raise a message box; the two outputs are checked together.
    EXPECT_FALSE(contains(fit.output + zone.output, "[message]")) << fit.output << zone.output;

    const RunnerRun info = runner("info " + part);
    // The fit goes into the diameter's text after, while its tolerance stays none.
    EXPECT_TRUE(contains(info.output, "\"D30\": diameter 30 at (120, 80, 0), colour 186, layer 1\n"
                                      "      tolerance: none\n"
                                      "      text after: \"<RH7!g6>\"\n"))
        << info.output;
    EXPECT_TRUE(contains(info.output, "tolerance: limit and fit f7, shown as symbol and tolerance")) << info.output;
    EXPECT_TRUE(contains(info.output, "text after: \"MAX\"")) << "H25 keeps its text: " << info.output;
}

// Four presses save in turn onto one copy; the fit uses ASSERT because the later presses and the
// reads line build on the text it leaves.
TEST_F(DraftingRunner, APresetTolerancePairAndSymbolsReadOnTheDrawing) {
    const std::string part = copyOfSample();
    const RunnerRun fit = pressFit(part, "fit_h7g6.script");
    ASSERT_EQ(fit.exitCode, 0) << fit.output;
    const RunnerRun presets = pressOn("DMT_COMMONTOL_BTN", part, "common_tol.script");
    EXPECT_EQ(presets.exitCode, 0) << presets.output;
    EXPECT_TRUE(contains(presets.output, "button04: Button")) << presets.output;
    EXPECT_TRUE(contains(presets.output, "Label=\"0.05\"")) << presets.output;
    const RunnerRun diameter = pressOn("DMT_DIAMETERSIGNAL_BTN", part, "diameter_2x.script");
    EXPECT_EQ(diameter.exitCode, 0) << diameter.output;
    const RunnerRun radius = pressOn("DMT_DIAMETERSIGNAL_BTN", part, "radius_sr.script");
    EXPECT_EQ(radius.exitCode, 0) << radius.output;
    EXPECT_FALSE(contains(presets.output + diameter.output + radius.output, "[message]"))
        << presets.output << diameter.output << radius.output;

    const RunnerRun info = runner("info " + part);
    // A reads line joins the symbol prefix, the nominal, the preset tolerance pair and the fit
    // text saved by the earlier press.
    EXPECT_TRUE(contains(info.output, "reads: 2X Ø30 +0.05/0 <RH7!g6>\n")) << info.output;
    EXPECT_TRUE(contains(info.output, "reads: 80 +0.02/-0.02\n")) << info.output;
    EXPECT_TRUE(contains(info.output, "reads: SR12\n")) << info.output;
    EXPECT_TRUE(contains(info.output, "tolerance: unilateral above, upper 0.05, lower 0, 2 decimals")) << info.output;
}

}  // namespace
