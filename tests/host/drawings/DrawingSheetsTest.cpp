// Drawing sheets of the host: made, listed, opened and asked about through the procedural calls;
// lines drawn on the open sheet in the drafting application; arrowhead marks from the part's
// drafting preferences; all saved with the part, listed by `nxhost info`, and drawn as an SVG
// picture whose coordinates are the sheet's.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "DraftingParts.hxx"
#include "HostTest.hxx"
#include "SheetInfo.hxx"
#include "NXOpen/DraftingManager.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "drawings/DrawingsSection.hxx"
#include "groups/GroupsSection.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/DimensionCollection.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/Drawings.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_curve.h"
#include "uf/uf_draw.h"
#include "uf/uf_drf.h"
#include "uf/uf_group.h"
#include "uf/uf_obj.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::customSheetInfo;
using nxhost::testing::UfSession;

tag_t line(double x1, double y1, double x2, double y2) {
    UF_CURVE_line_t record{{x1, y1, 0}, {x2, y2, 0}};
    tag_t made = NULL_TAG;
    EXPECT_EQ(UF_CURVE_create_line(&record, &made), 0);
    return made;
}

// The four assorted-part records as the host's init calls make them, with one arrow.
struct ArrowRecords {
    UF_DRF_assortpart_arc_t arc;
    UF_DRF_assortpart_arrow_t arrow;
    UF_DRF_assortpart_line_t lines;
    UF_DRF_assortpart_text_t text;

    ArrowRecords(double x, double y, double angle) {
        EXPECT_EQ(UF_DRF_init_assortpart_arc(&arc), 0);
        EXPECT_EQ(UF_DRF_init_assortpart_arrow(&arrow), 0);
        EXPECT_EQ(UF_DRF_init_assortpart_line(&lines), 0);
        EXPECT_EQ(UF_DRF_init_assortpart_text(&text), 0);
        arrow.num_arrows = 1;
        arrow.arrows[0] = {UF_DRF_ASSORTPART_FILLED_ARROW, x, y, angle};
    }
    int create(tag_t* made) const { return UF_DRF_create_assortpart_dim(&arc, &arrow, &lines, &text, made); }
};

tag_t arrowMark(double x, double y, double angle) {
    tag_t made = NULL_TAG;
    EXPECT_EQ(ArrowRecords(x, y, angle).create(&made), 0);
    return made;
}

class DrawingSheets : public HostTest {
protected:
    Part& newPart(const std::string& name = "sheets.prt") {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), BasePart::UnitsMillimeters);
    }
    std::string path(const std::string& name) const { return scratch_.file(name); }

    // A sheet 420 x 297, open, in the drafting application, with a thick line and an arrowhead.
    tag_t furnishedSheet(Part& part) {
        UF_DRAW_info_t info = customSheetInfo(420, 297, 0.5);
        tag_t sheet = NULL_TAG;
        EXPECT_EQ(UF_DRAW_create_drawing("SHEET1", &info, &sheet), 0);
        EXPECT_EQ(UF_DRAW_open_drawing(sheet), 0);
        Session::GetSession()->ApplicationSwitchImmediate("UG_APP_DRAFTING");
        part.Drafting()->EnterDraftingApplication();
        const tag_t border = line(0, 0, 420, 0);
        EXPECT_EQ(UF_OBJ_set_line_width(border, 2), 0);
        EXPECT_EQ(UF_OBJ_set_color(border, 36), 0);
        const tag_t mark = arrowMark(0, 0, M_PI / 4);
        const tag_t members[] = {border, mark};
        tag_t group = NULL_TAG;
        EXPECT_EQ(UF_GROUP_create_group(members, 2, &group), 0);
        EXPECT_EQ(UF_OBJ_set_name(group, "SHEET1_Frame"), 0);
        return sheet;
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(DrawingSheets, ADrawingIsMadeListedOpenedAndAskedAbout) {
    UfSession uf;
    newPart();
    tag_t current = 1;
    ASSERT_EQ(UF_DRAW_ask_current_drawing(&current), 0);
    EXPECT_EQ(current, NULL_TAG) << "a new part has no drawing open";
    UF_DRAW_info_t info = customSheetInfo(420, 297, 0.5);
    tag_t first = NULL_TAG, second = NULL_TAG;
    ASSERT_EQ(UF_DRAW_create_drawing("SHEET1", &info, &first), 0);
    info = customSheetInfo(1189, 841);
    ASSERT_EQ(UF_DRAW_create_drawing("SHEET2", &info, &second), 0);

    int count = 0;
    tag_t* drawings = nullptr;
    ASSERT_EQ(UF_DRAW_ask_drawings(&count, &drawings), 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(drawings[0], first);
    EXPECT_EQ(drawings[1], second);
    UF_free(drawings);
    char name[UF_OBJ_NAME_BUFSIZE] = {};
    ASSERT_EQ(UF_OBJ_ask_name(second, name), 0);
    EXPECT_STREQ(name, "SHEET2");

    ASSERT_EQ(UF_DRAW_open_drawing(first), 0);
    ASSERT_EQ(UF_DRAW_ask_current_drawing(&current), 0);
    EXPECT_EQ(current, first);
    UF_DRAW_info_t asked{};
    ASSERT_EQ(UF_DRAW_ask_drawing_info(first, &asked), 0);
    EXPECT_EQ(asked.size_state, UF_DRAW_CUSTOM_SIZE);
    EXPECT_EQ(asked.size.custom_size[0], 297);
    EXPECT_EQ(asked.size.custom_size[1], 420);
    EXPECT_EQ(asked.drawing_scale, 0.5);
    EXPECT_EQ(asked.units, UF_PART_METRIC);
    EXPECT_EQ(asked.projection_angle, UF_DRAW_FIRST_ANGLE_PROJECTION);
}

TEST_F(DrawingSheets, TheHostRefusesDrawingsItCannotMake) {
    UfSession uf;
    newPart();
    UF_DRAW_info_t info = customSheetInfo(420, 297);
    tag_t made = NULL_TAG;
    ASSERT_EQ(UF_DRAW_create_drawing("Sheet1", &info, &made), 0);
    struct Case {
        const char* why;
        const char* name;
        UF_DRAW_info_t info;
        int status;
    };
    UF_DRAW_info_t standard = customSheetInfo(420, 297);
    standard.size_state = UF_DRAW_METRIC_SIZE;
    UF_DRAW_info_t badUnits = customSheetInfo(420, 297);
    badUnits.units = 3;
    UF_DRAW_info_t badProjection = customSheetInfo(420, 297);
    badProjection.projection_angle = 0;
    const std::string longName(UF_OBJ_NAME_LEN + 1, 'S');
    const Case cases[] = {
        {"a name taken, letter case aside", "SHEET1", customSheetInfo(420, 297), UF_DRAW_err_duplicate_name},
        {"an empty name", "", customSheetInfo(420, 297), UF_DRAW_err_invalid_name},
        {"a name too long", longName.c_str(), customSheetInfo(420, 297), UF_DRAW_err_invalid_name},
        {"an infinite scale", "S2", customSheetInfo(420, 297, HUGE_VAL), UF_DRAW_err_invalid_info},
        {"a zero scale", "S2", customSheetInfo(420, 297, 0), UF_DRAW_err_invalid_info},
        {"a zero length", "S2", customSheetInfo(0, 297), UF_DRAW_err_invalid_info},
        {"a size that is not a number", "S2", customSheetInfo(420, std::nan("")), UF_DRAW_err_invalid_info},
        {"a standard size", "S2", standard, UF_DRAW_err_invalid_info},
        {"unknown units", "S2", badUnits, UF_DRAW_err_invalid_info},
        {"an unknown projection", "S2", badProjection, UF_DRAW_err_invalid_info},
    };
    for (Case c : cases) {
        tag_t refused = 7;
        EXPECT_EQ(UF_DRAW_create_drawing(c.name, &c.info, &refused), c.status) << c.why;
        EXPECT_EQ(refused, NULL_TAG) << c.why;
    }
    EXPECT_EQ(nxhost::drawingsOf(nxhost::testing::workPart()).sheets().size(), 1u);
    EXPECT_EQ(UF_DRAW_open_drawing(NULL_TAG), UF_err_bad_tag);
    EXPECT_EQ(UF_DRAW_open_drawing(nxhost::testing::workPart().Tag()), UF_DRAW_err_not_drawing);
}

TEST_F(DrawingSheets, LinesGoOnTheOpenSheetOnlyInTheDraftingApplication) {
    UfSession uf;
    Part& part = newPart();
    UF_DRAW_info_t info = customSheetInfo(420, 297);
    tag_t sheet = NULL_TAG;
    ASSERT_EQ(UF_DRAW_create_drawing("SHEET1", &info, &sheet), 0);
    ASSERT_EQ(UF_DRAW_open_drawing(sheet), 0);
    const tag_t modelLine = line(0, 0, 10, 0);
    EXPECT_THROW(part.Drafting()->EnterDraftingApplication(), NXException) << "the session is in modelling";
    Session::GetSession()->ApplicationSwitchImmediate("UG_APP_DRAFTING");
    EXPECT_EQ(nxhost::applicationModule(), UF_APP_DRAFTING);
    part.Drafting()->EnterDraftingApplication();
    const tag_t sheetLine = line(0, 0, 420, 0);
    EXPECT_EQ(nxhost::drawingsOf(part).sheets().front()->lines(), (std::vector<tag_t>{sheetLine}));
    EXPECT_NE(modelLine, sheetLine);
    EXPECT_THROW(Session::GetSession()->ApplicationSwitchImmediate("UG_APP_NOTHING"), NXException);
}

TEST_F(DrawingSheets, MarksNeedAnOpenSheetAndTakeTheArrowheadPreferences) {
    UfSession uf;
    Part& part = newPart();
    const ArrowRecords records(5, 5, 0);
    tag_t made = 7;
    EXPECT_EQ(records.create(&made), UF_DRF_err_no_current_drawing);
    EXPECT_EQ(made, NULL_TAG);

    UF_DRAW_info_t info = customSheetInfo(420, 297);
    tag_t sheet = NULL_TAG;
    ASSERT_EQ(UF_DRAW_create_drawing("SHEET1", &info, &sheet), 0);
    ASSERT_EQ(UF_DRAW_open_drawing(sheet), 0);
    ArrowRecords withLine = records;
    withLine.lines.num_lines = 1;
    EXPECT_EQ(withLine.create(&made), UF_err_bad_parameter_number_3) << "this host draws no lines of its own";
    ArrowRecords unknown = records;
    unknown.arrow.arrows[0].arrow_type = 2;
    EXPECT_EQ(unknown.create(&made), UF_err_bad_parameter_number_2);
    ArrowRecords none = records;
    none.arrow.num_arrows = 0;
    EXPECT_EQ(none.create(&made), UF_err_bad_parameter_number_2);

    int mpi[UF_DRF_OBJECT_INTEGER_PREFERENCES];
    double mpr[UF_DRF_OBJECT_REAL_PREFERENCES];
    char radius[UF_DRF_SYMBOL_TEXT_BUFSIZE], diameter[UF_DRF_SYMBOL_TEXT_BUFSIZE];
    ASSERT_EQ(UF_DRF_ask_preferences(mpi, mpr, radius, diameter), 0);
    mpr[UF_DRF_PREF_ARROWHEAD_ANGLE] = 180;
    EXPECT_EQ(UF_DRF_set_preferences(mpi, mpr, radius, diameter), UF_DRF_err_invalid_preference) << "no arrowhead opens that wide";
    mpr[UF_DRF_PREF_ARROWHEAD_ANGLE] = 90;
    mpr[UF_DRF_PREF_ARROWHEAD_LENGTH] = 4;
    mpi[UF_DRF_PREF_ARROWHEAD_FILLED] = 1;
    ASSERT_EQ(UF_DRF_set_preferences(mpi, mpr, radius, diameter), 0);
    ASSERT_EQ(records.create(&made), 0);
    const auto& marks = nxhost::drawingsOf(part).sheets().front()->marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->Tag(), made);
    const auto corners = marks[0]->arrows().at(0).corners();
    // Tip at (5, 5), body along +x, 4 long, opening 90 degrees: base corners 4 either side.
    EXPECT_NEAR(corners[1].first, 9, 1e-12);
    EXPECT_NEAR(corners[1].second, 9, 1e-12);
    EXPECT_NEAR(corners[2].first, 9, 1e-12);
    EXPECT_NEAR(corners[2].second, 1, 1e-12);
    EXPECT_TRUE(marks[0]->arrows()[0].filled);
}

TEST_F(DrawingSheets, SheetsLinesMarksGroupsAndPreferencesAreSavedAndListed) {
    const std::string file = path("saved.prt");
    {
        UfSession uf;
        Part& part = newPart("saved.prt");
        furnishedSheet(part);
        EXPECT_TRUE(part.IsModified());
        part.Save();
        Session::GetSession()->Parts()->Close(&part);
    }
    Part& part = nxhost::testing::openWorkPart(file);
    EXPECT_FALSE(part.IsModified());
    const nxhost::DrawingsSection& drawings = nxhost::drawingsOf(part);
    ASSERT_EQ(drawings.sheets().size(), 1u);
    const nxhost::DrawingSheet& sheet = *drawings.sheets().front();
    EXPECT_EQ(drawings.current(), &sheet);
    EXPECT_EQ(sheet.info().scale, 0.5);
    ASSERT_EQ(sheet.lines().size(), 1u);
    ASSERT_EQ(sheet.marks().size(), 1u);
    const auto& groups = nxhost::groupsOf(part).groups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->Name().str(), "SHEET1_Frame");
    EXPECT_EQ(groups[0]->members(), (std::vector<tag_t>{sheet.lines()[0], sheet.marks()[0]->Tag()}));

    const std::string info = nxhost::describePart(part);
    EXPECT_NE(info.find("\"SHEET1\" (open): 420 x 297 (length x width), scale 0.5, metric, first-angle projection\n"), std::string::npos) << info;
    EXPECT_NE(info.find("): line (0, 0) to (420, 0), width 2, colour 36\n"), std::string::npos) << info;
    EXPECT_NE(info.find("arrowhead at (0, 0) towards 45 deg, length 3, included 30 deg;"), std::string::npos) << info;
    // A group is listed as the other objects are, its members under the names info gives them.
    const std::string group = "\n  group (tag " + std::to_string(groups[0]->Tag()) + ") \"SHEET1_Frame\": curve:0, mark:0\n";
    EXPECT_NE(info.find(group), std::string::npos) << info;
    EXPECT_NE(info.find("\n  mark:0 (tag " + std::to_string(sheet.marks()[0]->Tag()) + "): arrowhead"), std::string::npos) << info;

    // Loading and saving again gives the same file.
    std::ifstream before(file);
    std::stringstream first;
    first << before.rdbuf();
    part.Save();
    std::ifstream after(file);
    std::stringstream second;
    second << after.rdbuf();
    EXPECT_EQ(first.str(), second.str());
}

// The end points of each line of the picture, and the corners of each arrowhead.
struct Picture {
    std::vector<std::vector<double>> lines;
    std::vector<std::string> polygons;
    std::string viewBox;
    std::string transform;
};

Picture readPicture(const std::string& file) {
    TiXmlDocument document(file.c_str());
    Picture picture;
    if (!document.LoadFile()) {
        ADD_FAILURE() << "the picture does not parse: " << document.ErrorDesc();
        return picture;
    }
    const TiXmlElement* svg = document.RootElement();
    picture.viewBox = svg->Attribute("viewBox") ? svg->Attribute("viewBox") : "";
    const TiXmlElement* sheet = svg->FirstChildElement("g");
    if (sheet == nullptr) return picture;
    picture.transform = sheet->Attribute("transform") ? sheet->Attribute("transform") : "";
    for (const TiXmlElement* e = sheet->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        if (e->ValueStr() == "line") {
            std::vector<double> ends;
            for (const char* name : {"x1", "y1", "x2", "y2"}) ends.push_back(std::atof(e->Attribute(name)));
            picture.lines.push_back(ends);
        } else if (e->ValueStr() == "polygon") {
            picture.polygons.push_back(std::string(e->Attribute("points")) + " fill " + e->Attribute("fill"));
        }
    }
    return picture;
}

TEST_F(DrawingSheets, APictureOfTheSheetHasItsLinesAndMarksInSheetCoordinates) {
    UfSession uf;
    Part& part = newPart();
    furnishedSheet(part);
    const std::string file = path("sheet.svg");
    nxhost::writeSheetPicture(part, "sheet1", file);
    const Picture picture = readPicture(file);
    EXPECT_EQ(picture.viewBox, "0 0 420 297");
    EXPECT_EQ(picture.transform, "matrix(1 0 0 -1 0 297)") << "y runs up from the lower-left corner";
    EXPECT_EQ(picture.lines, (std::vector<std::vector<double>>{{0, 0, 420, 0}}));
    ASSERT_EQ(picture.polygons.size(), 1u);
    // Tip at the corner, 3 long at 30 degrees: the host's arrowhead preferences of a new part.
    const double side = 3 / std::cos(M_PI / 12);
    char expected[200];
    std::snprintf(expected, sizeof expected, "0,0 %.6g,%.6g %.6g,%.6g fill none", side * std::cos(M_PI / 4 + M_PI / 12),
                  side * std::sin(M_PI / 4 + M_PI / 12), side * std::cos(M_PI / 4 - M_PI / 12), side * std::sin(M_PI / 4 - M_PI / 12));
    EXPECT_EQ(picture.polygons[0], expected);
}

// The open sheet shows the part's drawing dimensions as they read, at their origins; another sheet
// of the part does not.
TEST_F(DrawingSheets, TheOpenSheetsPictureShowsTheDrawingDimensions) {
    const std::string file = path("dimensions.prt");
    nxhost::testing::writeDraftingSamplePart(file);
    Part& part = nxhost::testing::openWorkPart(file);
    UfSession uf;
    UF_DRAW_info_t info = customSheetInfo(420, 297);
    tag_t first = NULL_TAG, second = NULL_TAG;
    ASSERT_EQ(UF_DRAW_create_drawing("SHEET1", &info, &first), 0);
    ASSERT_EQ(UF_DRAW_create_drawing("SHEET2", &info, &second), 0);
    ASSERT_EQ(UF_DRAW_open_drawing(first), 0);
    nxhost::writeSheetPicture(part, "SHEET1", path("open.svg"));
    nxhost::writeSheetPicture(part, "SHEET2", path("other.svg"));

    std::vector<std::string> expected;
    for (const auto& dimension : part.Dimensions()->ToArray()) expected.push_back(nxhost::dimensionReading(*dimension));
    ASSERT_EQ(expected.size(), 5u);
    const auto texts = [](const std::string& svg) {
        std::vector<std::string> found;
        TiXmlDocument document(svg.c_str());
        if (!document.LoadFile()) return found;
        for (const TiXmlElement* e = document.RootElement()->FirstChildElement("g")->FirstChildElement("text"); e != nullptr;
             e = e->NextSiblingElement("text"))
            found.push_back(e->GetText() ? e->GetText() : "");
        return found;
    };
    EXPECT_EQ(texts(path("open.svg")), expected);
    EXPECT_TRUE(texts(path("other.svg")).empty());
}

TEST_F(DrawingSheets, APictureOfNoSheetIsRefusedAndWritesNothing) {
    UfSession uf;
    Part& part = newPart();
    furnishedSheet(part);
    const std::string file = path("none.svg");
    try {
        nxhost::writeSheetPicture(part, "SHEET9", file);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("has no drawing sheet SHEET9 (it has SHEET1)"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::ifstream(file).good());
    // A folder that does not exist: refused, and nothing is left behind.
    EXPECT_THROW(nxhost::writeSheetPicture(part, "SHEET1", path("missing/folder/sheet.svg")), std::runtime_error);
}

// A group gathers the part's own objects only: one member that is gone, no object at all, or a
// group refuses the whole group, and no group is made.
TEST_F(DrawingSheets, AGroupGathersOnlyLiveObjectsOfThePart) {
    UfSession uf;
    Part& part = newPart();
    const tag_t kept = line(0, 0, 10, 0);
    const tag_t gone = line(0, 0, 0, 10);
    ASSERT_EQ(UF_OBJ_delete_object(gone), 0);
    tag_t group = NULL_TAG;
    ASSERT_EQ(UF_GROUP_create_group(&kept, 1, &group), 0);
    const std::size_t groups = nxhost::groupsOf(part).groups().size();
    for (const tag_t stranger : {gone, NULL_TAG, group}) {
        const tag_t members[] = {kept, stranger};
        tag_t refused = 1;
        EXPECT_EQ(UF_GROUP_create_group(members, 2, &refused), UF_err_bad_parameter_number_1) << "member " << stranger;
        EXPECT_EQ(refused, NULL_TAG);
    }
    EXPECT_EQ(nxhost::groupsOf(part).groups().size(), groups);
}

}  // namespace
