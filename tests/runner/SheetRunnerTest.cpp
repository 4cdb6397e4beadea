// Drawing sheets through the runner and the shipped user scripts: the sheet `nxhost info` lists and
// the SVG picture `nxhost show` writes, read back as a user's tools would read them, with the
// drawing's frames and dimensions on the sheets they belong to.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <tinyxml.h>

#include "HostTest.hxx"
#include "RunnerProcess.hxx"

namespace {

using nxhost::testing::HostTest;
using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

// Ends with a slash so script names join directly.
const std::string kExamples = ZENTRIK_EXAMPLES_DIR "/sheets/";

class SheetRunner : public HostTest {
protected:
    // Paths from file() lie inside the fixture's own ScratchDir, which is new for each test.
    std::string file(const std::string& name) const { return scratch_.file(name); }

    // A new part with a sheet made by the example script.
    std::string sheetPart(const std::string& script) {
        // The name is always sheets.prt, so a second call in one test would reuse the same file.
        const std::string part = file("sheets.prt");
        // EXPECT rather than ASSERT, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(runner("new " + part).exitCode, 0);
        const RunnerRun press = runner("press zentrikToolKits ZENTRIK_CREATESHEETS_BTN --part " + part + " --script " + kExamples + script + " --save");
        EXPECT_EQ(press.exitCode, 0) << press.output;
        return part;
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

// The line elements of the picture as x1, y1, x2, y2.
std::vector<std::vector<double>> pictureLines(const std::string& path) {
    TiXmlDocument document(path.c_str());
    std::vector<std::vector<double>> lines;
    // A picture that does not parse records a non-fatal failure and gives an empty list, so the
    // caller's size and hasLine checks fail as well.
    if (!document.LoadFile()) {
        ADD_FAILURE() << path << " does not parse: " << document.ErrorDesc();
        return lines;
    }
    // Only direct children of the root's first g are read; a picture without that group gives no
    // lines.
    const TiXmlElement* sheet = document.RootElement()->FirstChildElement("g");
    for (const TiXmlElement* e = sheet ? sheet->FirstChildElement("line") : nullptr; e != nullptr; e = e->NextSiblingElement("line"))
        lines.push_back({std::atof(e->Attribute("x1")), std::atof(e->Attribute("y1")), std::atof(e->Attribute("x2")), std::atof(e->Attribute("y2"))});
    return lines;
}

int polygonCount(const std::string& path) {
    TiXmlDocument document(path.c_str());
    // -1 on a parse failure keeps a broken file apart from a sheet with no polygons.
    if (!document.LoadFile()) return -1;
    int count = 0;
    const TiXmlElement* sheet = document.RootElement()->FirstChildElement("g");
    for (const TiXmlElement* e = sheet ? sheet->FirstChildElement("polygon") : nullptr; e != nullptr; e = e->NextSiblingElement("polygon"))
        ++count;
    return count;
}

// How many elements of that name and class the sheet group of the picture holds.
int classCount(const std::string& path, const char* element, const std::string& cls) {
    TiXmlDocument document(path.c_str());
    if (!document.LoadFile()) return -1;
    int count = 0;
    const TiXmlElement* sheet = document.RootElement()->FirstChildElement("g");
    for (const TiXmlElement* e = sheet ? sheet->FirstChildElement(element) : nullptr; e != nullptr; e = e->NextSiblingElement(element))
        if (e->Attribute("class") != nullptr && e->Attribute("class") == cls) ++count;
    return count;
}

// Lines are compared with exact double equality, so the picture must hold exactly these values,
// e.g. 25 and not 25.0001.
bool hasLine(const std::vector<std::vector<double>>& lines, std::vector<double> wanted) {
    for (const auto& line : lines)
        if (line == wanted) return true;
    return false;
}

TEST_F(SheetRunner, AnA3SheetAtHalfScaleShowsItsFrameInInfoAndInItsPicture) {
    const std::string part = sheetPart("a3_half_scale.script");
    const RunnerRun info = runner("info " + part);
    EXPECT_EQ(info.exitCode, 0) << info.output;
    EXPECT_TRUE(contains(info.output, "\"ZENTRIK_SHEET1\" (open): 420 x 297 (length x width), scale 0.5")) << info.output;
    // The frame runs from x 25 to 415 and y 5 to 292 on the 420 x 297 sheet: 25 in from the left
    // edge and 5 from each of the others.
    for (const char* frame : {"line (25, 5) to (25, 292), width 0, colour 36", "line (25, 292) to (415, 292), width 0, colour 36",
                              "line (415, 292) to (415, 5), width 0, colour 36", "line (415, 5) to (25, 5), width 0, colour 36"})
        EXPECT_TRUE(contains(info.output, frame)) << frame << "\n" << info.output;
    for (const char* group : {"\"ZENTRIK_SHEET1_Frame\"", "\"ZENTRIK_SHEET1_CenterSign\"", "\"ZENTRIK_SHEET1_DirectionSign\"",
                              "\"ZENTRIK_SHEET1_RectangleSign\""})
        EXPECT_TRUE(contains(info.output, group)) << group;

    const std::string picture = file("sheet1.svg");
    // With --json the output is a JSON document listing the pictures written, parsed below and
    // compared whole.
    const RunnerRun show = runner("show " + part + " --sheet ZENTRIK_SHEET1 --svg " + picture + " --json");
    ASSERT_EQ(show.exitCode, 0) << show.output;
    const nlohmann::json written = nlohmann::json::parse(show.output);
    EXPECT_EQ(written, (nlohmann::json{{"pictures", {{{"sheet", "ZENTRIK_SHEET1"}, {"file", picture}}}}}));
    const auto lines = pictureLines(picture);
    // The streamed text is shown on failure, naming what the count of 15 is made up of.
    EXPECT_EQ(lines.size(), 15u) << "border, frame, centre marks and direction sign";
    for (const std::vector<double>& frame : {std::vector<double>{25, 5, 25, 292}, {25, 292, 415, 292}, {415, 292, 415, 5}, {415, 5, 25, 5}})
        EXPECT_TRUE(hasLine(lines, frame)) << frame[0] << "," << frame[1] << " " << frame[2] << "," << frame[3];
    // The sheet's left border edge, from (0, 0) to (0, 297).
    EXPECT_TRUE(hasLine(lines, {0, 0, 0, 297}));
    EXPECT_EQ(polygonCount(picture), 80) << "eight bars of ten triangles";
}

TEST_F(SheetRunner, AnUprightA4AndASecondSheetInTheSamePart) {
    const std::string part = sheetPart("upright_a4.script");
    const RunnerRun second = runner("press zentrikToolKits ZENTRIK_CREATESHEETS_BTN --part " + part + " --script " + kExamples +
                                    "a3_half_scale.script --save");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    const RunnerRun info = runner("info " + part);
    // A colon right after the closing quote means SHEET1 no longer carries "(open)" once the
    // second sheet has been made.
    EXPECT_TRUE(contains(info.output, "\"ZENTRIK_SHEET1\": 210 x 297 (length x width), scale 1")) << info.output;
    EXPECT_TRUE(contains(info.output, "\"ZENTRIK_SHEET2\" (open): 420 x 297")) << info.output;
    const std::string picture = file("upright.svg");
    ASSERT_EQ(runner("show " + part + " --sheet ZENTRIK_SHEET1 --svg " + picture).exitCode, 0);
    const auto lines = pictureLines(picture);
    // A line along y = 297 that spans 0 to 210 shows the sheet's length and width taken the
    // upright way round.
    EXPECT_TRUE(hasLine(lines, {0, 297, 210, 297})) << "the upright sheet is 210 long and 297 wide";
    EXPECT_EQ(polygonCount(picture), 4) << "a triangle at each corner";
}

TEST_F(SheetRunner, APictureOfASheetThePartDoesNotHaveIsRefused) {
    const std::string part = sheetPart("a3_half_scale.script");
    const std::string picture = file("none.svg");
    const RunnerRun show = runner("show " + part + " --sheet ZENTRIK_SHEET7 --svg " + picture);
    // A sheet the part lacks gives 1, names the sheet that does exist, and no picture file is
    // written.
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_TRUE(contains(show.output, "has no drawing sheet ZENTRIK_SHEET7 (it has ZENTRIK_SHEET1)")) << show.output;
    EXPECT_FALSE(std::ifstream(picture).good());
    // Leaving out --svg is refused with 64 and the usage text, not 1.
    const RunnerRun usage = runner("show " + part + " --sheet ZENTRIK_SHEET1");
    EXPECT_EQ(usage.exitCode, 64) << usage.output;
    EXPECT_TRUE(contains(usage.output, "show needs --sheet NAME and --svg FILE")) << usage.output;
}

// A frame placed on the first sheet stays in its picture when a second sheet is made and opened;
// the sample's dimensions, saved before dimensions kept their sheet, stand on the open sheet.
TEST_F(SheetRunner, AFramePlacedOnTheFirstSheetStaysThereWhenASecondIsOpened) {
    const std::string part = file("dimensions.prt");
    nxhost::testing::writeFile(part, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/drafting/dimensions.prt"));
    const RunnerRun first = runner("press zentrikToolKits ZENTRIK_CREATESHEETS_BTN --part " + part + " --script " + kExamples + "a3_half_scale.script --save");
    // Each step ASSERTs because the next one builds on the part it saved: sheet, then frame, then
    // second sheet.
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const RunnerRun frame = runner("press Draftmate DMT_TOL_BTN --part " + part + " --script " ZENTRIK_EXAMPLES_DIR "/drafting/flatness_frame.script --save");
    ASSERT_EQ(frame.exitCode, 0) << frame.output;
    const RunnerRun second = runner("press zentrikToolKits ZENTRIK_CREATESHEETS_BTN --part " + part + " --script " + kExamples + "upright_a4.script --save");
    ASSERT_EQ(second.exitCode, 0) << second.output;

    const RunnerRun info = runner("info " + part);
    EXPECT_TRUE(contains(info.output, "\"ZENTRIK_SHEET2\" (open)")) << info.output;
    // info names the sheet the frame was placed on, even though SHEET2 is the open one.
    EXPECT_TRUE(contains(info.output, "feature control frame: flatness | 0.005 | A | B | C at 150,90,0 on sheet ZENTRIK_SHEET1\n"))
        << info.output;
    for (const char* sheet : {"ZENTRIK_SHEET1", "ZENTRIK_SHEET2"})
        ASSERT_EQ(runner("show " + part + " --sheet " + sheet + " --svg " + file(std::string(sheet) + ".svg")).exitCode, 0) << sheet;
    // The frame's group appears in the SHEET1 picture only, while the sample's dimension texts
    // appear only on SHEET2, the open sheet.
    EXPECT_EQ(classCount(file("ZENTRIK_SHEET1.svg"), "g", "feature-control-frame"), 1);
    EXPECT_EQ(classCount(file("ZENTRIK_SHEET2.svg"), "g", "feature-control-frame"), 0);
    EXPECT_EQ(classCount(file("ZENTRIK_SHEET1.svg"), "text", "dimension"), 0);
    EXPECT_GT(classCount(file("ZENTRIK_SHEET2.svg"), "text", "dimension"), 0);
}

}  // namespace
