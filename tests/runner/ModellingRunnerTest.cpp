// The modelling commands through the runner, on the shipped sample parts and user scripts: what a
// user sees, and what `nxhost info` shows of the saved part.
#include <string>
#include <utility>

#include "HostTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/BodyVolume.hxx"
#include "RunnerProcess.hxx"

namespace {

using runnertest::contains;
using nxhost::testing::HostTest;
using runnertest::runner;
using runnertest::RunnerRun;

const std::string kExamples = ZENTRIK_EXAMPLES_DIR "/modelling/";

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class ModellingRunner : public HostTest {
protected:
    // A copy of a sample part, so that --save leaves the shipped one alone.
    std::string copyOfSample(const std::string& file) {
        const std::string copy = scratch_.file(file);
        nxhost::testing::writeFile(copy, nxhost::testing::readFile(kExamples + file));
        return copy;
    }

    RunnerRun press(const std::string& button, const std::string& part, const std::string& script, bool save = false) {
        return runner("press zentrikToolKits " + button + " --part " + part + " --script " + kExamples + script +
                      (save ? " --save" : ""));
    }

    // A script of the test's own.
    std::string scriptFile(const std::string& name, const std::string& lines) {
        const std::string path = scratch_.file(name);
        nxhost::testing::writeFile(path, lines);
        return path;
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(ModellingRunner, SmartUniteOfThreeTouchingBlocksSavesOneBodyAndTwoUnites) {
    const std::string part = copyOfSample("touching_blocks.prt");
    EXPECT_EQ(occurrences(runner("info " + part).output, "\n  body:"), 3u);

    const RunnerRun united = press("ZENTRIK_SMARTUNITE_BTN", part, "smart_unite.script", true);
    EXPECT_EQ(united.exitCode, 0) << united.output;
    EXPECT_TRUE(contains(united.output, "[dialog closed] zentrikToolKits_SmartUnite.dlx (OK)")) << united.output;
    EXPECT_FALSE(contains(united.output, "[message]")) << united.output;

    const RunnerRun info = runner("info " + part);
    EXPECT_EQ(occurrences(info.output, "\n  body:"), 1u) << info.output;
    EXPECT_EQ(occurrences(info.output, ": UNITE"), 2u) << info.output;
}

TEST_F(ModellingRunner, SmartUniteLeavesBlocksWithAGapApartWhateverTheTolerance) {
    const std::string part = copyOfSample("separate_blocks.prt");
    const RunnerRun pressed = press("ZENTRIK_SMARTUNITE_BTN", part, "smart_unite_gap.script", true);
    EXPECT_EQ(pressed.exitCode, 0) << pressed.output;
    EXPECT_TRUE(contains(pressed.output, "[dialog closed] zentrikToolKits_SmartUnite.dlx (OK)")) << pressed.output;
    const RunnerRun info = runner("info " + part);
    EXPECT_EQ(occurrences(info.output, "\n  body:"), 2u) << info.output;
    EXPECT_EQ(occurrences(info.output, ": UNITE"), 0u) << info.output;
}

TEST_F(ModellingRunner, BoundingBoxListingAlongTheWcsAndTheAbsoluteAxes) {
    struct Case {
        const char* part;
        const char* wcsSizes;
    };
    const Case cases[] = {
        {"plate.prt", "X方向 = 100.000000\nY方向 = 50.000000\nZ方向 = 20.000000\n"},
        {"plate_wcs_turned.prt", "X方向 = 50.000000\nY方向 = 100.000000\nZ方向 = 20.000000\n"},
    };
    const std::string dashes(60, '-');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const RunnerRun listed = press("ZENTRIK_BBOXINFO_BTN", kExamples + c.part, "bounding_box.script");
        EXPECT_EQ(listed.exitCode, 0) << listed.output;
        EXPECT_TRUE(contains(listed.output, "[listing] ZentrikNX工具包边界信息列表：\n\n"
                                            "[listing] " + dashes + "\n"
                                            "[listing] 工作坐标系WCS的边界尺寸为:\n" + c.wcsSizes + "\n"
                                            "[listing] " + dashes + "\n"
                                            "[listing] 绝对坐标系的边界尺寸为:\n"
                                            "X方向 = 100.000000\nY方向 = 50.000000\nZ方向 = 20.000000\n\n"
                                            "[listing] " + std::string(60, '=') + "\n"))
            << listed.output;
    }
}

TEST_F(ModellingRunner, CentrePointsAndFullArcOnThePlate) {
    const std::string part = copyOfSample("plate.prt");
    const RunnerRun centres = press("ZENTRIK_CURVECENTER_BTN", part, "curve_center.script", true);
    EXPECT_EQ(centres.exitCode, 0) << centres.output;
    const RunnerRun arcs = press("ZENTRIK_EDGECURVE_BTN", part, "full_arc.script", true);
    EXPECT_EQ(arcs.exitCode, 0) << arcs.output;
    EXPECT_TRUE(contains(arcs.output, "\"选择的圆弧边界信息\": 半 径 = 10.000000\n直 径 = 20.000000\n增量角 = 90.000000\n"))
        << arcs.output;

    const RunnerRun info = runner("info " + part);
    EXPECT_TRUE(contains(info.output, ": (30, 25, 20), colour")) << info.output;
    EXPECT_TRUE(contains(info.output, ": (90, 40, 20), colour")) << info.output;
    EXPECT_EQ(occurrences(info.output, "\n  curve:"), 2u) << info.output;
}

}  // namespace

namespace {

// The pocket plate through the shipped scripts: the reliefs, the face looks and the sheet all show
// in the saved part.
TEST_F(ModellingRunner, PocketPlateGetsReliefsFaceLooksAndASheetThatInfoShows) {
    const std::string part = copyOfSample("pocket_plate.prt");
    struct Step {
        const char* button;
        const char* script;
    };
    const Step steps[] = {
        {"ZENTRIK_CREATESLOT_BTN", "corner_slots.script"},
        {"ZENTRIK_CHANGETRANSLUCENCY_BTN", "face_translucency.script"},
        {"ZENTRIK_COLORFACE_BTN", "face_colour.script"},
        {"ZENTRIK_BSURFACE_BTN", "bsurface.script"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        const RunnerRun pressed = press(step.button, part, step.script, true);
        EXPECT_EQ(pressed.exitCode, 0) << pressed.output;
        EXPECT_TRUE(contains(pressed.output, "(OK)")) << pressed.output;
        EXPECT_FALSE(contains(pressed.output, "[message]")) << pressed.output;
    }
    const RunnerRun info = runner("info " + part);
    EXPECT_EQ(occurrences(info.output, ": CYLINDER"), 4u) << info.output;
    EXPECT_TRUE(contains(info.output, "\"ZENTrik_SlotFeature\": FEATURE_SET")) << info.output;
    EXPECT_TRUE(contains(info.output, "translucency 60, width 5")) << info.output;
    EXPECT_TRUE(contains(info.output, "colour 36")) << info.output;
    EXPECT_TRUE(contains(info.output, "sheet (B-surface), colour 6, layer 20")) << info.output;
    EXPECT_TRUE(contains(info.output, "layers: work layer 1, layer 20 visible only")) << info.output;
}

}  // namespace

namespace {

// The block on the plate through the shipped script: its X+ handle dragged by 10 and the block
// united with the plate, saved as one body of the plate's and the 60 x 50 x 50 block's volume.
TEST_F(ModellingRunner, ABlockDraggedOnThePlateIsUnitedWithIt) {
    const std::string part = copyOfSample("plate.prt");
    double plateVolume = 0.0;
    {
        auto* plate = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(part));
        ASSERT_NE(plate, nullptr);
        ASSERT_EQ(plate->Bodies()->ToArray().size(), 1u);
        plateVolume = nxhost::bodyVolume(*plate->Bodies()->ToArray().front());
        NXOpen::Session::GetSession()->Parts()->Close(plate);
    }

    const RunnerRun pressed = press("ZENTRIK_SUPERCUBIC_BTN", part, "super_cubic.script", true);
    EXPECT_EQ(pressed.exitCode, 0) << pressed.output;
    EXPECT_TRUE(contains(pressed.output, "[dialog closed] zentrikToolKits_createSuperCubic.dlx (OK)")) << pressed.output;
    EXPECT_FALSE(contains(pressed.output, "[message]")) << pressed.output;

    const RunnerRun info = runner("info " + part);
    EXPECT_EQ(occurrences(info.output, "\n  body:"), 1u) << info.output;
    EXPECT_TRUE(contains(info.output, "box (0, 0, 0) - (100, 50, 70)")) << info.output;
    EXPECT_EQ(occurrences(info.output, ": BLOCK"), 2u) << "the plate's own block and the dragged one\n" << info.output;

    auto* saved = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(part));
    ASSERT_NE(saved, nullptr);
    const std::vector<NXOpen::Body*> bodies = saved->Bodies()->ToArray();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NEAR(nxhost::bodyVolume(*bodies.front()), plateVolume + 60.0 * 50 * 50, 1e-6);
}

// "Zentrik" 5 high on the plate's top face, extruded 0.5: the saved part holds the text feature's
// closed glyph curves and one solid per glyph region, each 0.5 thick on the face, all valid.
TEST_F(ModellingRunner, TextOnThePlateIsExtrudedHalfAMillimetreOffItsTopFace) {
    const std::string part = copyOfSample("plate.prt");
    const RunnerRun pressed = press("ZENTRIK_3DTEXT_BTN", part, "text_on_plate.script", true);
    EXPECT_EQ(pressed.exitCode, 0) << pressed.output;
    EXPECT_TRUE(contains(pressed.output, "[dialog closed] zentrikToolKits_3dCreateTexts.dlx (OK)")) << pressed.output;
    EXPECT_FALSE(contains(pressed.output, "[message]")) << pressed.output;

    const RunnerRun info = runner("info " + part + " --check");
    EXPECT_EQ(info.exitCode, 0) << info.output;
    EXPECT_TRUE(contains(info.output, "text \"Zentrik\" in 宋体, height 5, width scale 100%")) << info.output;
    EXPECT_TRUE(contains(info.output, "EXTRUDE, outputs")) << info.output;
    EXPECT_TRUE(contains(info.output, "from 0 to 0.5 along (0, 0, 1)")) << info.output;
    // The plate and eight glyph regions (the i's dot is a region of its own), each from z 20 to 20.5.
    EXPECT_EQ(occurrences(info.output, "\n  body:"), 9u) << info.output;
    std::size_t thick = 0;
    for (std::size_t at = info.output.find("\n  body:"); at != std::string::npos; at = info.output.find("\n  body:", at + 1)) {
        const std::string line = info.output.substr(at, info.output.find('\n', at + 1) - at);
        if (contains(line, ", 20) - (") && contains(line, ", 20.5), ")) ++thick;
    }
    EXPECT_EQ(thick, 8u) << info.output;
    EXPECT_TRUE(contains(info.output, "check: every body is valid")) << info.output;
}

// Through the runner, a text or a character height the host refuses stays in its field and OK makes
// nothing of the former text: the saved part holds the plate alone and no extrusion, and the user
// read why (the height in the command's words, never the kernel's).
TEST_F(ModellingRunner, ARefusedTextOrHeightIsNotReplacedByTheFormerText) {
    struct Refused {
        const char* line;
        const char* shown;
    };
    for (const Refused& refused : {Refused{"set stringSize 0.00001", "[message] 字符高度无法生成文字:0.00001 ("},
                                   Refused{"set stringText \"   \"", "[box] error \"Block Styler\": The text \"   \" has no outline"}}) {
        SCOPED_TRACE(refused.line);
        const std::string part = copyOfSample("plate.prt");
        const std::string script = scriptFile("refused.script", std::string(refused.line) +
                                                                    "\nselect selection0 face@70,25,20\nset stringHeight 0.5\nok\n");
        const RunnerRun pressed = runner("press zentrikToolKits ZENTRIK_3DTEXT_BTN --part " + part + " --script " + script + " --save");
        EXPECT_TRUE(contains(pressed.output, refused.shown)) << pressed.output;
        EXPECT_FALSE(contains(pressed.output, "coincide")) << pressed.output;
        EXPECT_FALSE(contains(pressed.output, "(OK)")) << pressed.output;
        const RunnerRun info = runner("info " + part);
        EXPECT_FALSE(contains(info.output, "EXTRUDE")) << info.output;
        EXPECT_EQ(occurrences(info.output, "\n  body:"), 1u) << info.output;
    }
}

// Characters the chosen font lacks are drawn from the Chinese font, and the kernel's own font
// messages never reach the user: "中文" in Arial gives the glyphs it has in 宋体, and a character no
// font has refuses the edit by name, the text keeping what it was.
TEST_F(ModellingRunner, TextTheFontLacksIsDrawnFromTheChineseFontAndTheKernelStaysQuiet) {
    const auto letters = [&](const std::string& font, const std::string& text) {
        const std::string part = copyOfSample("plate.prt");
        const std::string script = scriptFile("text.script", "set stringText " + text + "\nset stringType " + font +
                                                                 "\nselect selection0 face@70,25,20\nset stringHeight 0.5\nok\n");
        const RunnerRun pressed = runner("press zentrikToolKits ZENTRIK_3DTEXT_BTN --part " + part + " --script " + script + " --save");
        EXPECT_FALSE(contains(pressed.output, "\x1b[")) << pressed.output;
        EXPECT_FALSE(contains(pressed.output, "Font_")) << pressed.output;
        return std::make_pair(pressed, runner("info " + part).output);
    };
    const auto [arial, arialInfo] = letters("Arial", "中文");
    EXPECT_EQ(arial.exitCode, 0) << arial.output;
    EXPECT_FALSE(contains(arial.output, "[message]")) << arial.output;
    const auto [song, songInfo] = letters("宋体", "中文");
    EXPECT_EQ(occurrences(arialInfo, "\n  body:"), occurrences(songInfo, "\n  body:")) << arialInfo;
    EXPECT_EQ(occurrences(arialInfo, "face:"), occurrences(songInfo, "face:")) << arialInfo;
    EXPECT_GT(occurrences(arialInfo, "face:"), 40u) << "glyphs, not two boxes: " << arialInfo;

    const auto [refused, refusedInfo] = letters("Arial", "A\xF4\x8F\xBF\xBD");
    EXPECT_TRUE(contains(refused.output, "No installed font has the character")) << refused.output;
    EXPECT_TRUE(contains(refused.output, "U+10FFFD")) << refused.output;
    EXPECT_FALSE(contains(refusedInfo, "\xF4\x8F\xBF\xBD")) << "the text kept what it was: " << refusedInfo;
}

}  // namespace
