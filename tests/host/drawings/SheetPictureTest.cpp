// The SVG picture of a drawing sheet as XML: well-formed whatever the texts hold, the feature
// control frames of the drawing drawn as cells at their place, with their leaders, and each
// dimension and frame drawn on the sheet it was placed on, also after the part is saved and read.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <tinyxml.h>

#include "DraftingParts.hxx"
#include "HostTest.hxx"
#include "TestGeometry.hxx"
#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/AppendedText.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/Annotations/DraftingFeatureControlFrameBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/Drawings.hxx"
#include "nxhost/HostSession.hxx"
#include "SheetInfo.hxx"
#include "TempInstall.hxx"
#include "uf/uf_draw.h"
#include "uf/uf_object_types.h"
#include "xmltext/Utf8Check.hpp"

namespace {

using namespace NXOpen;
using namespace NXOpen::Annotations;
using nxhost::testing::HostTest;
using nxhost::testing::UfSession;

std::string readWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What an XML 1.0 reader demands of the characters: well-formed UTF-8, and no control character
// other than tab, line feed and carriage return. Empty when the text meets it, else the fault.
std::string xmlCharacterFault(const std::string& text) {
    const std::size_t bad = xmltext::firstBadUtf8Byte(text);
    if (bad != std::string::npos) return "a byte that is not UTF-8 at " + std::to_string(bad);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return "control character " + std::to_string(c) + " at " + std::to_string(i);
    }
    return "";
}

// The picture parsed; fails the test when it is not well-formed XML.
std::unique_ptr<TiXmlDocument> parsePicture(const std::string& file) {
    const std::string text = readWhole(file);
    EXPECT_EQ(xmlCharacterFault(text), "") << file;
    auto document = std::make_unique<TiXmlDocument>();
    // Texts are compared as written: blanks and tabs are not folded.
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    TiXmlBase::SetCondenseWhiteSpace(false);
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    EXPECT_FALSE(document->Error()) << file << ": " << document->ErrorDesc();
    EXPECT_NE(document->RootElement(), nullptr) << file;
    return document;
}

std::vector<double> numbers(const char* text) {
    std::vector<double> values;
    std::string list = text ? text : "";
    for (char& c : list)
        if (c == ',') c = ' ';
    std::istringstream in(list);
    for (double value; in >> value;) values.push_back(value);
    return values;
}

double attribute(const TiXmlElement& element, const char* name) { return std::atof(element.Attribute(name)); }

// A frame as the picture holds it.
struct FramePicture {
    std::vector<std::string> cells;             // texts, left to right
    std::vector<std::vector<double>> boxes;     // x, y, width, height of each cell
    std::vector<std::vector<double>> leaders;   // the leader's points
    std::vector<std::vector<double>> arrows;    // the arrowhead's corners
};

std::vector<FramePicture> framesOf(const TiXmlDocument& document) {
    std::vector<FramePicture> frames;
    const TiXmlElement* sheet = document.RootElement()->FirstChildElement("g");
    if (sheet == nullptr) return frames;
    for (const TiXmlElement* g = sheet->FirstChildElement("g"); g != nullptr; g = g->NextSiblingElement("g")) {
        if (std::string(g->Attribute("class") ? g->Attribute("class") : "") != "feature-control-frame") continue;
        FramePicture frame;
        for (const TiXmlElement* e = g->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
            if (e->ValueStr() == "text") frame.cells.push_back(e->GetText() ? e->GetText() : "");
            if (e->ValueStr() == "rect")
                frame.boxes.push_back({attribute(*e, "x"), attribute(*e, "y"), attribute(*e, "width"), attribute(*e, "height")});
            if (e->ValueStr() == "polyline") frame.leaders.push_back(numbers(e->Attribute("points")));
            if (e->ValueStr() == "polygon") frame.arrows.push_back(numbers(e->Attribute("points")));
        }
        frames.push_back(frame);
    }
    return frames;
}

// The texts of the dimensions the picture shows, in order.
std::vector<std::string> dimensionsOf(const TiXmlDocument& document) {
    std::vector<std::string> texts;
    const TiXmlElement* sheet = document.RootElement()->FirstChildElement("g");
    for (const TiXmlElement* e = sheet ? sheet->FirstChildElement("text") : nullptr; e != nullptr; e = e->NextSiblingElement("text"))
        if (std::string(e->Attribute("class") ? e->Attribute("class") : "") == "dimension") texts.push_back(e->GetText() ? e->GetText() : "");
    return texts;
}

// The drawing's annotations one sheet's picture shows: the dimensions' texts, then each frame's
// tolerance value.
std::vector<std::string> annotationsOn(NXOpen::Part& part, const std::string& sheet, const std::string& file) {
    nxhost::writeSheetPicture(part, sheet, file);
    const std::unique_ptr<TiXmlDocument> document = parsePicture(file);
    if (document->RootElement() == nullptr) return {};
    std::vector<std::string> shown = dimensionsOf(*document);
    for (const FramePicture& frame : framesOf(*document)) shown.push_back(frame.cells.size() > 1 ? frame.cells[1] : "");
    return shown;
}

class SheetPictureTest : public HostTest {
protected:
    Part& newPart(const std::string& name) {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), BasePart::UnitsMillimeters);
    }
    std::string path(const std::string& name) const { return scratch_.file(name); }

    static tag_t openSheet(const char* name) {
        UF_DRAW_info_t info = nxhost::testing::customSheetInfo(420, 297);
        tag_t sheet = NULL_TAG;
        EXPECT_EQ(UF_DRAW_create_drawing(name, &info, &sheet), 0);
        EXPECT_EQ(UF_DRAW_open_drawing(sheet), 0);
        return sheet;
    }

    struct Frame {
        PmiFeatureControlFrameBuilder::FcfCharacteristic characteristic = PmiFeatureControlFrameBuilder::FcfCharacteristicFlatness;
        OriginBuilder::AlignmentPosition anchor = OriginBuilder::AlignmentPositionMidCenter;
        Point3d origin{200, 150, 0};
        Point3d leaderPoint{100, 100, 0};
        LeaderData::StubSide stubSide = LeaderData::StubSideRight;
        ToleranceZoneShape zone = ToleranceZoneShapeNone;
        std::string value = "0.005";
        ToleranceMaterialModifier modifier = ToleranceMaterialModifierNone;
        std::vector<std::pair<std::string, DatumReferenceMaterialCondition>> datums;
    };

    static void place(Part& part, DisplayableObject& target, const Frame& frame) {
        DraftingFeatureControlFrameBuilder* builder = part.Annotations()->CreateDraftingFeatureControlFrameBuilder(nullptr);
        builder->Origin()->SetAnchor(frame.anchor);
        builder->Text()->SetText({"<My Feature Control Frame>"});
        LeaderData* leader = part.Annotations()->CreateLeaderData();
        leader->SetArrowhead(LeaderData::ArrowheadTypeFilledArrow);
        builder->Leader()->Leaders()->Append(leader);
        leader->SetStubSide(frame.stubSide);
        leader->Leader()->SetValue(&target, nullptr, frame.leaderPoint);
        builder->Origin()->Origin()->SetValue(nullptr, nullptr, frame.origin);
        builder->SetCharacteristic(frame.characteristic);
        FeatureControlFrameDataBuilder* row = builder->FeatureControlFrameDataList()->FindItem(0);
        row->SetZoneShape(frame.zone);
        row->SetToleranceValue(frame.value);
        row->SetMaterialModifier(frame.modifier);
        DatumReferenceBuilder* datums[] = {row->PrimaryDatumReference(), row->SecondaryDatumReference(), row->TertiaryDatumReference()};
        for (std::size_t i = 0; i < frame.datums.size(); ++i) {
            datums[i]->SetLetter(frame.datums[i].first);
            datums[i]->SetMaterialCondition(frame.datums[i].second);
        }
        builder->Commit();
        builder->Destroy();
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(SheetPictureTest, ControlCharactersInTextsAndSheetNamesLeaveAWellFormedPicture) {
    UfSession uf;
    Part& part = newPart("control.prt");
    openSheet("SHEET\x01" "1");
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {120, 80, 0}, "D30"});
    std::unique_ptr<AppendedText> appended(part.Annotations()->NewAppendedText());
    appended->SetBeforeText({"2X\x01", "\x1f"});
    appended->SetAfterText({"\x7f" "tab\there", "after"});
    dimension.SetAppendedText(appended.get());
    Frame frame;
    frame.value = "0.01\x02";
    frame.datums = {{"A\x03", DatumReferenceMaterialConditionNone}};
    place(part, dimension, frame);

    const std::string file = path("control.svg");
    nxhost::writeSheetPicture(part, nxhost::sheetNames(part).at(0), file);
    const std::unique_ptr<TiXmlDocument> document = parsePicture(file);
    ASSERT_NE(document->RootElement(), nullptr);
    const TiXmlElement* title = document->RootElement()->FirstChildElement("title");
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->GetText(), "SHEET1") << "the control character is left out";
    const std::string reading = nxhost::dimensionReading(dimension);
    const TiXmlElement* text = document->RootElement()->FirstChildElement("g")->FirstChildElement("text");
    ASSERT_NE(text, nullptr);
    std::string expected;
    for (char c : reading)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') expected += c;
    EXPECT_EQ(std::string(text->GetText()), expected);
    const std::vector<FramePicture> frames = framesOf(*document);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].cells, (std::vector<std::string>{"⏥", "0.01", "A"}));
}

TEST_F(SheetPictureTest, FramesAreDrawnAsCellsAtTheirPlaceWithTheirLeaders) {
    UfSession uf;
    Part& part = newPart("frames.prt");
    openSheet("SHEET1");
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {100, 100, 0}, "D30"});
    const struct {
        const char* name;
        Frame frame;
        std::vector<std::string> cells;
    } cases[] = {
        {"flatness, no datum", Frame{}, {"⏥", "0.005"}},
        {"position with zone, modifier and three datums",
         Frame{PmiFeatureControlFrameBuilder::FcfCharacteristicPosition, OriginBuilder::AlignmentPositionBottomLeft, {50, 200, 0},
               {30, 30, 0}, LeaderData::StubSideLeft, ToleranceZoneShapeDiameter, "0.1", ToleranceMaterialModifierMaximumMaterialCondition,
               {{"A", DatumReferenceMaterialConditionNone}, {"B", DatumReferenceMaterialConditionMaximumMaterialCondition},
                {"C", DatumReferenceMaterialConditionLeastMaterialCondition}}},
         {"⌖", "Ø0.1Ⓜ", "A", "BⓂ", "CⓁ"}},
        {"perpendicularity to one datum, anchored top right",
         Frame{PmiFeatureControlFrameBuilder::FcfCharacteristicPerpendicularity, OriginBuilder::AlignmentPositionTopRight,
               {300, 250, 0}, {350, 100, 0}, LeaderData::StubSideRight, ToleranceZoneShapeNone, "0.02",
               ToleranceMaterialModifierNone, {{"A", DatumReferenceMaterialConditionNone}}},
         {"⊥", "0.02", "A"}},
    };
    for (const auto& c : cases) place(part, dimension, c.frame);

    const std::string file = path("frames.svg");
    nxhost::writeSheetPicture(part, "SHEET1", file);
    const std::unique_ptr<TiXmlDocument> document = parsePicture(file);
    ASSERT_NE(document->RootElement(), nullptr);
    const std::vector<FramePicture> frames = framesOf(*document);
    ASSERT_EQ(frames.size(), std::size(cases));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const FramePicture& drawn = frames[i];
        const Frame& frame = cases[i].frame;
        EXPECT_EQ(drawn.cells, cases[i].cells);
        ASSERT_EQ(drawn.boxes.size(), drawn.cells.size());
        // The cells stand in one row, each beginning where the last ended, all as high.
        double left = drawn.boxes.front()[0];
        const double bottom = drawn.boxes.front()[1], height = drawn.boxes.front()[3];
        double right = left;
        for (const std::vector<double>& box : drawn.boxes) {
            EXPECT_NEAR(box[0], right, 1e-4);
            EXPECT_NEAR(box[1], bottom, 1e-4);
            EXPECT_NEAR(box[3], height, 1e-4);
            EXPECT_GE(box[2], height) << "a cell is at least square";
            right = box[0] + box[2];
        }
        // The anchor's point of the frame stands at the frame's origin.
        const int anchor = frame.anchor;
        EXPECT_NEAR(left + (right - left) * (anchor % 3) / 2, frame.origin.X, 1e-4);
        EXPECT_NEAR(bottom + height * (2 - anchor / 3) / 2, frame.origin.Y, 1e-4);
        // The leader leaves the frame's middle on its stub side and ends at its point, in an arrowhead.
        ASSERT_EQ(drawn.leaders.size(), 1u);
        const std::vector<double>& leader = drawn.leaders[0];
        ASSERT_GE(leader.size(), 4u);
        const double side = frame.stubSide == LeaderData::StubSideLeft ? left : right;
        EXPECT_NEAR(leader[0], side, 1e-4);
        EXPECT_NEAR(leader[1], bottom + height / 2, 1e-4);
        EXPECT_NEAR(leader[leader.size() - 2], frame.leaderPoint.X, 1e-4);
        EXPECT_NEAR(leader[leader.size() - 1], frame.leaderPoint.Y, 1e-4);
        ASSERT_EQ(drawn.arrows.size(), 1u);
        ASSERT_EQ(drawn.arrows[0].size(), 6u);
        EXPECT_NEAR(drawn.arrows[0][0], frame.leaderPoint.X, 1e-4);
        EXPECT_NEAR(drawn.arrows[0][1], frame.leaderPoint.Y, 1e-4);
        // The arrowhead's base lies back along the leader's last leg, towards the frame.
        const double baseX = (drawn.arrows[0][2] + drawn.arrows[0][4]) / 2, baseY = (drawn.arrows[0][3] + drawn.arrows[0][5]) / 2;
        const double legX = leader[leader.size() - 4] - frame.leaderPoint.X, legY = leader[leader.size() - 3] - frame.leaderPoint.Y;
        const double along = ((baseX - frame.leaderPoint.X) * legX + (baseY - frame.leaderPoint.Y) * legY) / std::hypot(legX, legY);
        EXPECT_NEAR(along, 3.0, 1e-3);
    }
}

// Annotations made while no sheet was open, as those of parts saved before annotations kept their
// sheet, stand on whichever sheet is open.
TEST_F(SheetPictureTest, OnlyTheOpenSheetShowsTheFramesMadeWithNoSheetOpen) {
    UfSession uf;
    Part& part = newPart("two.prt");
    Dimension& dimension = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {100, 100, 0}, "D30"});
    place(part, dimension, Frame{});
    const tag_t first = openSheet("SHEET1");
    openSheet("SHEET2");
    nxhost::writeSheetPicture(part, "SHEET1", path("closed.svg"));
    nxhost::writeSheetPicture(part, "SHEET2", path("open.svg"));
    EXPECT_TRUE(framesOf(*parsePicture(path("closed.svg"))).empty());
    EXPECT_TRUE(dimensionsOf(*parsePicture(path("closed.svg"))).empty());
    EXPECT_EQ(framesOf(*parsePicture(path("open.svg"))).size(), 1u);
    EXPECT_EQ(dimensionsOf(*parsePicture(path("open.svg"))).size(), 1u);
    ASSERT_EQ(UF_DRAW_open_drawing(first), 0);
    nxhost::writeSheetPicture(part, "SHEET1", path("reopened.svg"));
    EXPECT_EQ(framesOf(*parsePicture(path("reopened.svg"))).size(), 1u);
}

TEST_F(SheetPictureTest, AFrameAndADimensionStayOnTheSheetTheyWerePlacedOn) {
    UfSession uf;
    Part& part = newPart("placed.prt");
    const tag_t first = openSheet("SHEET1");
    Dimension& d30 = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {100, 100, 0}, "D30"});
    place(part, d30, Frame{});
    const tag_t second = openSheet("SHEET2");
    Dimension& d40 = nxhost::createDimension(part, {UF_dim_horizontal_subtype, 40, {100, 150, 0}, "D40"});
    Frame other;
    other.value = "0.02";
    place(part, d40, other);
    const std::vector<std::string> onFirst = {nxhost::dimensionReading(d30), "0.005"};
    const std::vector<std::string> onSecond = {nxhost::dimensionReading(d40), "0.02"};
    for (const tag_t open : {second, first}) {
        SCOPED_TRACE(open == first ? "SHEET1 open" : "SHEET2 open");
        ASSERT_EQ(UF_DRAW_open_drawing(open), 0);
        EXPECT_EQ(annotationsOn(part, "SHEET1", path("first.svg")), onFirst);
        EXPECT_EQ(annotationsOn(part, "SHEET2", path("second.svg")), onSecond);
    }
    const std::string info = nxhost::describePart(part);
    EXPECT_NE(info.find("\"D30\": horizontal 30 at (100, 100, 0), colour 186, layer 1, on sheet SHEET1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("feature control frame: flatness | 0.02 at 200,150,0 on sheet SHEET2\n"), std::string::npos) << info;
}

// The sheet is written with the annotation and read back; a part saved before annotations kept
// their sheet reads as it did, its annotations on the open sheet; a sheet the part lacks refuses
// the file.
TEST_F(SheetPictureTest, TheSheetOfAnAnnotationIsSavedWithThePart) {
    UfSession uf;
    const std::string file = path("saved.prt");
    {
        Part& part = newPart("saved.prt");
        openSheet("SHEET1");
        place(part, nxhost::createDimension(part, {UF_dim_horizontal_subtype, 30, {100, 100, 0}, "D30"}), Frame{});
        openSheet("SHEET2");
        part.Save();
        Session::GetSession()->Parts()->Close(&part);
    }
    const std::string saved = readWhole(file);
    nlohmann::json data = nlohmann::json::parse(saved);
    nlohmann::json& drafting = data["sections"]["drafting"];
    EXPECT_EQ(drafting["dimensions"][0]["sheet"], "SHEET1");
    EXPECT_EQ(drafting["frames"][0]["sheet"], "SHEET1");
    {
        Part& part = nxhost::testing::openWorkPart(file);
        EXPECT_EQ(annotationsOn(part, "SHEET1", path("first.svg")).size(), 2u);
        EXPECT_TRUE(annotationsOn(part, "SHEET2", path("second.svg")).empty());
        part.Save();
        EXPECT_EQ(readWhole(file), saved);
        Session::GetSession()->Parts()->Close(&part);
    }
    drafting["dimensions"][0].erase("sheet");
    drafting["frames"][0].erase("sheet");
    nxhost::testing::writeFile(path("before.prt"), data.dump());
    {
        Part& part = nxhost::testing::openWorkPart(path("before.prt"));
        EXPECT_TRUE(annotationsOn(part, "SHEET1", path("first.svg")).empty());
        EXPECT_EQ(annotationsOn(part, "SHEET2", path("second.svg")).size(), 2u) << "SHEET2 is open";
        Session::GetSession()->Parts()->Close(&part);
    }
    allowHostErrors();
    const struct {
        const char* list;
        nlohmann::json sheet;
        const char* refusal;
    } refused[] = {
        {"frames", "SHEET7", "drafting: frame 0: the sheet \"SHEET7\" is not one of the part's sheets"},
        {"dimensions", "SHEET7", "drafting: dimension 0: the sheet \"SHEET7\" is not one of the part's sheets"},
        {"frames", 1, "drafting: frame 0: \"sheet\" is not a sheet's name"},
        {"dimensions", nullptr, "drafting: dimension 0: \"sheet\" is not a sheet's name"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.refusal);
        nlohmann::json bad = data;
        bad["sections"]["drafting"][c.list][0]["sheet"] = c.sheet;
        nxhost::testing::writeFile(path("bad.prt"), bad.dump());
        try {
            Session::GetSession()->Parts()->Open(path("bad.prt"));
            ADD_FAILURE() << "the part was read";
        } catch (const NXException& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

}  // namespace
