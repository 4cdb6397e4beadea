// The `changes:` report of a press: every kind of object the part file holds, each object matched
// by its identity, so an edit or a rename reads as one "changed" line with its old and new values.
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Part.hxx"
#include "NewPartFile.hxx"
#include "RunnerFixture.hxx"
#include "RunnerProcess.hxx"
#include "nxhost/ModelFactory.hxx"

namespace {

using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

const std::string kExamples = ZENTRIK_EXAMPLES_DIR "/";

// The lines of the report after "changes:", without their indentation.
std::vector<std::string> changeLines(const std::string& output) {
    std::vector<std::string> lines;
    const std::size_t start = output.find("\nchanges:\n");
    if (start == std::string::npos) return lines;
    std::istringstream text(output.substr(start + 10));
    for (std::string line; std::getline(text, line) && line.rfind("  ", 0) == 0;) lines.push_back(line.substr(2));
    return lines;
}


struct Press {
    const char* what;
    const char* library;
    const char* button;
    const char* part;    // an example part, copied; empty for a new part
    const char* script;  // an example script, or the text of one when it holds a line end
    const char* application;
    std::vector<const char*> told;     // pieces of one line each, in order: "changed: |face:|(colour 87 → colour 36)"
    std::vector<const char*> untold;   // pieces no line holds
};

// Splits "a|b|c" into its pieces.
std::vector<std::string> piecesOf(const std::string& pattern) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t bar; (bar = pattern.find('|', start)) != std::string::npos; start = bar + 1) pieces.push_back(pattern.substr(start, bar - start));
    pieces.push_back(pattern.substr(start));
    return pieces;
}

// Whether one line holds the pieces in their order.
bool someLineHolds(const std::vector<std::string>& lines, const std::string& pattern) {
    const std::vector<std::string> pieces = piecesOf(pattern);
    for (const std::string& line : lines) {
        std::size_t at = 0;
        bool all = true;
        for (const std::string& piece : pieces) {
            at = line.find(piece, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += piece.size();
        }
        if (all) return true;
    }
    return false;
}

class ChangeReport : public runnertest::RunnerFixture {
protected:
    void expectReport(const Press& press, const std::string& part);
};

// Presses press on part and checks its report: the lines told, none untold, no object twice.
void ChangeReport::expectReport(const Press& press, const std::string& part) {
    const std::string text = press.script;
    const std::string userScript = text.find('\n') == std::string::npos ? kExamples + text : script(text);
    const RunnerRun run = runner(std::string("press ") + press.library + " " + press.button + " --part " + part + " --script " +
                                 userScript + (*press.application ? std::string(" --application ") + press.application : ""));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = changeLines(run.output);
    for (const char* told : press.told) EXPECT_TRUE(someLineHolds(lines, told)) << told << "\n" << run.output;
    for (const char* untold : press.untold) EXPECT_FALSE(someLineHolds(lines, untold)) << untold << "\n" << run.output;
    // An object is told once, however many places of the description list it.
    std::set<std::string> tags;
    for (const std::string& line : lines) {
        std::smatch tag;
        if (std::regex_search(line, tag, std::regex("\\(tag [0-9]+\\)"))) {
            EXPECT_TRUE(tags.insert(tag.str()).second) << tag.str() << " told twice\n" << run.output;
        }
    }
}

TEST_F(ChangeReport, EveryKindIsToldOnceByItsIdentityWithOldAndNewValues) {
    const Press presses[] = {
        {"a new sheet with its frame, marks, groups and drafting preferences", "zentrikToolKits", "ZENTRIK_CREATESHEETS_BTN", "",
         "sheets/a3_half_scale.script", "",
         {"created: drawing |\"ZENTRIK_SHEET1\"|420 x 297 (length x width), scale 0.5",
          "created: drawing |ZENTRIK_SHEET1| > curve:0 (tag |): line (0, 0) to (0, 297), width 2, colour 36",
          "created: group (tag |) \"ZENTRIK_SHEET1_Frame\": curve:0, curve:1",
          "created: drafting preference "},
         {"created: curve:0, line:0 (tag ", "distance tolerance", "work view", "wcs "}},
        {"a face's colour", "zentrikToolKits", "ZENTRIK_COLORFACE_BTN", "modelling/pocket_plate.prt", "modelling/face_colour.script", "",
         {"changed: face:| (tag |): planar face of body:0, colour 36, at (|) (colour 87 → colour 36)"},
         {"created: ", "deleted: "}},
        {"a face's translucency", "zentrikToolKits", "ZENTRIK_CHANGETRANSLUCENCY_BTN", "modelling/pocket_plate.prt",
         "modelling/face_translucency.script", "",
         {"changed: face:| (tag |): planar face of body:0, colour 87, translucency 60, width 5, at (|) (none → translucency 60, width 5)"},
         {"created: ", "deleted: "}},
        {"a dimension's tolerance", "Draftmate", "DMT_FIT_BTN", "drafting/dimensions.prt", "drafting/zone_f7.script", "",
         {"changed: dimensions > dimension:4 \"C600\" > tolerance: limit and fit f7, shown as symbol and tolerance "
          "(none → limit and fit f7, shown as symbol and tolerance)",
          "changed: dimensions > dimension:4 \"C600\" > reads: Ø600 f7 (Ø600 → Ø600 f7)"},
         {"deleted: ", "created: dimensions > dimension:4 \"C600\" > tolerance", "created: dimension:"}},
        {"a dimension's typed tolerance", "Draftmate", "DMT_COMMONTOL_BTN", "drafting/dimensions.prt", "drafting/common_tol.script", "",
         {"changed: dimensions > dimension:| \"W80\" > reads: 80 +0.02/-0.02 (80 → 80 +0.02/-0.02)"},
         {"deleted: ", "created: dimensions > dimension:| \"W80\" > reads"}},
        {"a body deleted before another of its kind: the later one's place changes, not the body", "zentrikToolKits",
         "ZENTRIK_SMARTUNITE_BTN", "modelling/touching_blocks.prt", "select bodySelect0 R P\nok\n", "",
         {"changed: body:1 (tag |) \"R\": solid, |(|volume 32000 mm³|→|volume 48000 mm³", "deleted: body:0 (tag |) \"P\": solid"},
         {"\"Q\"", "created: body:"}},
        {"an operation's tool change", "zentrikCamToolKits", "ZENTRIK_EDITTOOLCHANGE_BTN", "cam/mould_cam.prt",
         "navigator select CAVITY_MILL\nset integerNumber 5\nset integeradust 5\nok\n", "manufacturing",
         {"changed: CAM setup > program order > NC_PROGRAM > PROGRAM > CAVITY_MILL (tag |): CavityMilling, tool number 5, adjust register 5 "
          "(tool number 1, adjust register 1 → tool number 5, adjust register 5)"},
         {"created: ", "deleted: "}},
        {"a group's rename", "zentrikCamToolKits", "ZENTRIK_CREATEPROGRAMGROUP_BTN", "cam/mould_cam.prt", "cam/rename_find_replace.script",
         "manufacturing",
         {"changed: CAM setup > program order > NC_PROGRAM > AA (tag |) (AABB (tag | → AA (tag |)"},
         {"created: ", "deleted: "}},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        std::string part = scratch.file("new.prt");
        if (*press.part == '\0')
            EXPECT_EQ(runner("new " + part + " --force").exitCode, 0);
        else
            part = copyOfExample(press.part);
        expectReport(press, part);
    }
}

// A 2 x 2 pocket whose Ø3 reliefs are wider than the pocket: its four walls become cylinders and
// the body keeps its box and its counts of faces, edges and vertices, so only its volume and area
// and the faces themselves tell the change.
TEST_F(ChangeReport, AReliefThatKeepsTheCountsIsToldByTheVolumeAndTheFaces) {
    const std::string part = scratch.file("small_pocket.prt");
    nxhost::testing::writeNewPart(part, 1, [](NXOpen::Part& made) {
        NXOpen::Body* plate = nxhost::createBlock(made, NXOpen::Point3d(0, 0, 0), 100, 80, 20);
        nxhost::combineBodies(made, plate, nxhost::createBlock(made, NXOpen::Point3d(49, 39, 10), 2, 2, 15),
                              NXOpen::Features::Feature::BooleanTypeSubtract);
    });
    const Press press = {"reliefs wider than the pocket", "zentrikToolKits", "ZENTRIK_CREATESLOT_BTN", "",
                         "select face_select face@50,40,10\nset radius_dimValue 3\nok\n", "",
                         {"changed: body:0 (tag |)|(|volume 159960 mm³|→|volume 159779 mm³", "created: face:| (tag |): cylindrical face of body:0",
                          "deleted: face:| (tag |): planar face of body:0"},
                         {}};
    expectReport(press, part);
}

}  // namespace
