// Drawing sheets: a sheet of the chosen size and scale, named after the first free number, opened
// in the drafting application, with its border and frame, and the furniture each option asks for.
// Each refusal keeps the dialog open and the part unchanged.
#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../modelling/ModellingTest.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/PropertyList.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "drawings/DrawingsSection.hxx"
#include "groups/GroupsSection.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "ui/DialogActions.hxx"
#include "uf/uf.h"
#include "SheetInfo.hxx"
#include "uf/uf_draw.h"

namespace {

using zentrik::testing::ModellingTest;

constexpr const char* kButton = "ZENTRIK_CREATESHEETS_BTN";
constexpr const char* kFailed = "创建图纸失败!";

struct Segment {
    double x1, y1, x2, y2;
};

bool near(double a, double b) { return std::fabs(a - b) < 1e-9; }
bool sameSegment(const Segment& a, const Segment& b) {
    return near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2);
}

class CreateSheet : public ModellingTest {
protected:
    nxhost::DrawingsSection& drawings() { return nxhost::drawingsOf(part()); }

    const nxhost::DrawingSheet& onlySheet() {
        EXPECT_EQ(drawings().sheets().size(), 1u) << transcript();
        if (drawings().sheets().empty()) throw std::runtime_error("no sheet was made");
        return *drawings().sheets().front();
    }

    // The members of the group of that name, or nothing when the part has no such group.
    std::vector<tag_t> group(const std::string& name) {
        for (const auto& made : nxhost::groupsOf(part()).groups())
            if (made->Name().str() == name) return made->members();
        return {};
    }

    static Segment segmentOf(tag_t tag) {
        const auto* line = dynamic_cast<NXOpen::Line*>(NXOpen::NXObjectManager::Get(tag));
        if (line == nullptr) throw std::runtime_error("not a line");
        const NXOpen::Point3d s = line->StartPoint(), e = line->EndPoint();
        return {s.X, s.Y, e.X, e.Y};
    }

    std::vector<Segment> segments(const std::vector<tag_t>& tags) {
        std::vector<Segment> out;
        for (tag_t tag : tags) out.push_back(segmentOf(tag));
        return out;
    }

    // A listed size at a listed scale, the options as given, then OK.
    void pressListed(const std::string& size, const std::string& scale, const std::vector<std::pair<std::string, std::string>>& options) {
        nxhost::user().set("enumSheetSize", size).set("enumSheetScale", scale);
        for (const auto& [block, value] : options) nxhost::user().set(block, value);
        nxhost::user().ok();
        press(kButton);
    }

    // A typed size.
    void pressTyped(double length, double width, const std::vector<std::pair<std::string, std::string>>& options) {
        nxhost::user().set("enumSizeType", "1").set("doubleSizeLength", std::to_string(length)).set("doubleSizeWidth", std::to_string(width));
        for (const auto& [block, value] : options) nxhost::user().set(block, value);
        nxhost::user().ok();
        press(kButton);
    }
};

TEST_F(CreateSheet, AnA3SheetAtHalfScaleWithBindingMarginHasItsBorderAndFrame) {
    pressListed("A3-297X420", "1:2", {{"toggleMarginSign", "true"}});
    const nxhost::DrawingSheet& sheet = onlySheet();
    EXPECT_EQ(sheet.Name().str(), "ZENTRIK_SHEET1");
    EXPECT_DOUBLE_EQ(sheet.info().length, 420);
    EXPECT_DOUBLE_EQ(sheet.info().height, 297);
    EXPECT_DOUBLE_EQ(sheet.info().scale, 0.5);
    EXPECT_EQ(sheet.info().units, UF_PART_METRIC);
    EXPECT_EQ(sheet.info().projection, UF_DRAW_FIRST_ANGLE_PROJECTION);
    EXPECT_EQ(drawings().current(), &sheet) << "the new sheet is opened";
    EXPECT_EQ(nxhost::applicationModule(), UF_APP_DRAFTING);

    const std::vector<tag_t> frame = group("ZENTRIK_SHEET1_Frame");
    ASSERT_EQ(frame.size(), 8u) << nxhost::describePart(part());
    EXPECT_EQ(sheet.lines(), frame) << "the furniture is drawn on the sheet";
    const std::vector<Segment> expected = {{0, 0, 0, 297},   {0, 297, 420, 297}, {420, 297, 420, 0}, {420, 0, 0, 0},
                                           {25, 5, 25, 292}, {25, 292, 415, 292}, {415, 292, 415, 5}, {415, 5, 25, 5}};
    const std::vector<Segment> drawn = segments(frame);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(sameSegment(drawn[i], expected[i])) << "line " << i << ": " << drawn[i].x1 << "," << drawn[i].y1 << " " << drawn[i].x2
                                                        << "," << drawn[i].y2;
        const auto* line = dynamic_cast<NXOpen::Line*>(NXOpen::NXObjectManager::Get(frame[i]));
        EXPECT_EQ(line->Color(), 36);
        EXPECT_EQ(static_cast<int>(line->LineWidth()), i < 4 ? 2 : 0) << "the border is thick, the frame thin";
    }
    EXPECT_TRUE(group("ZENTRIK_SHEET1_CenterSign").empty()) << "no option, no furniture";
    EXPECT_TRUE(sheet.marks().empty());
    EXPECT_EQ(listingLines(), (std::vector<std::string>{"SheetType:A3,length:420.000000,Width:297.000000,Scale:0.500000",
                                                        "VerPosi:0,MiddleSign:0,MarginSign:1",
                                                        "DirectionSign:0,SlopeSign:0,PerpendSign:0",
                                                        "dhl:标准代号栏,bzl:标准备注栏,fjl:标准附加栏,btl:标准标题栏",
                                                        "25.000000,5.000000,5.000000,5.000000"}));
    EXPECT_EQ(closedBy(), "OK");
    EXPECT_TRUE(messages().empty()) << transcript();
}

TEST_F(CreateSheet, AnUprightA4SwapsLengthAndWidthAndTheTextsFollowTheirToggles) {
    pressListed("A4-210X297", "1:1", {{"toggleVertixSign", "true"}, {"toggleBeizhu", "false"}, {"enumBiaoti", "简化标题栏"}});
    const nxhost::DrawingSheet& sheet = onlySheet();
    EXPECT_DOUBLE_EQ(sheet.info().length, 210);
    EXPECT_DOUBLE_EQ(sheet.info().height, 297);
    const std::vector<Segment> frame = segments(group("ZENTRIK_SHEET1_Frame"));
    ASSERT_EQ(frame.size(), 8u);
    EXPECT_TRUE(sameSegment(frame[1], {0, 297, 210, 297}));
    EXPECT_TRUE(sameSegment(frame[5], {10, 287, 200, 287})) << "A4 without binding: 10 on every side";
    ASSERT_EQ(listingLines().size(), 5u) << transcript();
    EXPECT_EQ(listingLines()[0], "SheetType:A4,length:210.000000,Width:297.000000,Scale:1.000000");
    EXPECT_EQ(listingLines()[3], "dhl:标准代号栏,bzl:,fjl:标准附加栏,btl:简化标题栏");
}

TEST_F(CreateSheet, SheetNamesTakeTheFirstFreeNumberWhateverTheLetterCase) {
    UF_initialize();
    UF_DRAW_info_t info = nxhost::testing::customSheetInfo(420, 297);
    tag_t made = NULL_TAG;
    ASSERT_EQ(UF_DRAW_create_drawing("ZENTRIK_SHEET1", &info, &made), 0);
    ASSERT_EQ(UF_DRAW_create_drawing("zentrik_sheet3", &info, &made), 0);
    UF_terminate();

    pressListed("A3-297X420", "1:1", {});
    pressListed("A3-297X420", "1:1", {});
    std::vector<std::string> names;
    for (const auto& sheet : drawings().sheets()) names.push_back(sheet->Name().str());
    EXPECT_EQ(names, (std::vector<std::string>{"ZENTRIK_SHEET1", "zentrik_sheet3", "ZENTRIK_SHEET2", "ZENTRIK_SHEET4"}));
    EXPECT_EQ(group("ZENTRIK_SHEET4_Frame").size(), 8u);
}

struct Refusal {
    const char* name;
    std::vector<std::pair<std::string, std::string>> settings;
    const char* box;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class CreateSheetRefusal : public CreateSheet, public ::testing::WithParamInterface<Refusal> {};

// Each refusal shows its box, keeps the dialog open (the script then closes it) and changes nothing.
TEST_P(CreateSheetRefusal, ShowsItsBoxAndChangesNothing) {
    const Refusal& refusal = GetParam();
    for (const auto& [block, value] : refusal.settings) nxhost::user().set(block, value);
    nxhost::user().ok().close();
    press(kButton);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{std::string("Block Styler: ") + refusal.box})) << transcript();
    EXPECT_EQ(closedBy(), "Close") << "OK was refused, so the user could correct the value";
    EXPECT_TRUE(drawings().sheets().empty());
    EXPECT_TRUE(curves().empty());
    EXPECT_TRUE(nxhost::groupsOf(part()).groups().empty());
    EXPECT_TRUE(listingLines().empty());
    EXPECT_EQ(nxhost::applicationModule(), UF_APP_MODELING);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateSheetRefusal,
    ::testing::Values(
        Refusal{"ShortLength", {{"enumSizeType", "1"}, {"doubleSizeLength", "179.9"}}, "长度不能小于180"},
        Refusal{"NarrowWidth", {{"enumSizeType", "1"}, {"doubleSizeWidth", "159"}}, "宽度不能小于160"},
        // The size tests come before the upright exchange: an upright A4 (210 wide) passes them.
        Refusal{"OddZones", {{"toggleSplitArea", "true"}, {"integerSplitLengthCount", "4"}, {"integerSplitWidthCount", "3"}}, "分区数必须是偶数"},
        Refusal{"NoZones", {{"toggleSplitArea", "true"}, {"integerSplitLengthCount", "0"}, {"integerSplitWidthCount", "2"}}, "分区数必须大于0"},
        // An A3 of 420 in 4 zones: 105 each.
        Refusal{"WideZones", {{"toggleSplitArea", "true"}, {"integerSplitLengthCount", "4"}, {"integerSplitWidthCount", "4"}},
                "分区大小必须在25和75之间"},
        // The zone sizes are tested after the upright exchange: 297 / 4 along the length is 74.25,
        // 420 / 4 along the width is 105.
        Refusal{"UprightZones",
                {{"toggleVertixSign", "true"}, {"toggleSplitArea", "true"}, {"integerSplitLengthCount", "4"}, {"integerSplitWidthCount", "4"}},
                "分区大小必须在25和75之间"},
        Refusal{"ScaleOverZero", {{"enumSheetScale", "定制比例"}, {"doubleScaleUp", "1"}, {"doubleScaleDown", "0"}}, "比例必须大于0"},
        Refusal{"NegativeScale", {{"enumSheetScale", "定制比例"}, {"doubleScaleUp", "-1"}, {"doubleScaleDown", "2"}}, "比例必须大于0"},
        // Far beyond any paper the furniture cannot be drawn: refused before anything is made.
        Refusal{"FarTooLong", {{"enumSizeType", "1"}, {"doubleSizeLength", "1e101"}}, "长度不能大于10000"},
        Refusal{"JustTooWide", {{"enumSizeType", "1"}, {"doubleSizeWidth", "10000.5"}}, "宽度不能大于10000"},
        Refusal{"TinyScaleDown", {{"enumSheetScale", "定制比例"}, {"doubleScaleUp", "1"}, {"doubleScaleDown", "1e-300"}},
                "比例必须在1:10000和10000:1之间"},
        Refusal{"ScaleJustTooSmall", {{"enumSheetScale", "定制比例"}, {"doubleScaleUp", "1"}, {"doubleScaleDown", "10001"}},
                "比例必须在1:10000和10000:1之间"},
        Refusal{"ScaleJustTooLarge", {{"enumSheetScale", "定制比例"}, {"doubleScaleUp", "10001"}, {"doubleScaleDown", "1"}},
                "比例必须在1:10000和10000:1之间"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

// A size no user can type: the value written into the block through its property list, as a
// command could write it.
void writeNotANumber(nxhost::DialogContext& context, const nxhost::UserAction& action) {
    const std::unique_ptr<NXOpen::BlockStyler::PropertyList> properties(context.dialog.GetBlockProperties(action.args.at(0).c_str()));
    properties->SetDouble("Value", std::nan(""));
}

TEST_F(CreateSheet, ASizeThatIsNoNumberIsRefusedAndChangesNothing) {
    nxhost::registerDialogAction("writeNotANumber", writeNotANumber);
    const std::pair<const char*, const char*> cases[] = {{"doubleSizeLength", "长度不能大于10000"}, {"doubleSizeWidth", "宽度不能大于10000"}};
    for (const auto& [block, box] : cases) {
        SCOPED_TRACE(block);
        nxhost::resetSession();
        openNewPart();
        nxhost::user().set("enumSizeType", "1").add({"writeNotANumber", {block}}).ok().close();
        press(kButton);
        EXPECT_EQ(boxTexts(), (std::vector<std::string>{std::string("Block Styler: ") + box})) << transcript();
        EXPECT_EQ(closedBy(), "Close") << "OK was refused, so the user could correct the value";
        EXPECT_TRUE(drawings().sheets().empty());
        EXPECT_TRUE(curves().empty());
    }
}

TEST_F(CreateSheet, TheLargestSheetAndTheExtremeScalesAreMade) {
    std::size_t made = 0;
    for (const char* down : {"10000", "0.0001"}) {
        SCOPED_TRACE(down);
        pressTyped(10000, 10000, {{"enumSheetScale", "定制比例"}, {"doubleScaleUp", "1"}, {"doubleScaleDown", down}});
        ASSERT_EQ(drawings().sheets().size(), ++made) << transcript();
        const nxhost::DrawingSheet& sheet = *drawings().sheets().back();
        EXPECT_DOUBLE_EQ(sheet.info().length, 10000);
        EXPECT_DOUBLE_EQ(sheet.info().height, 10000);
        EXPECT_NEAR(sheet.info().scale, 1 / std::stod(down), 1e-12);
        EXPECT_EQ(sheet.lines().size(), 8u);
    }
    EXPECT_EQ(drawings().sheets().size(), 2u);
    EXPECT_TRUE(boxes().empty()) << transcript();
}

TEST_F(CreateSheet, ZonesOfTheRightSizeAreListedOnly) {
    // An A3 of 420 x 297 in 8 and 6 zones: 52.5 and 49.5.
    pressListed("A3-297X420", "1:1", {{"toggleSplitArea", "true"}, {"integerSplitLengthCount", "8"}, {"integerSplitWidthCount", "6"}});
    EXPECT_EQ(onlySheet().lines().size(), 8u) << "nothing is drawn for the zones";
    EXPECT_TRUE(boxes().empty()) << transcript();
}

TEST_F(CreateSheet, AnotherMasterOptionMakesNoDrawingAndListsNothing) {
    nxhost::user().set("enumMaster", "1").ok().close();
    press(kButton);
    EXPECT_EQ(messages(), (std::vector<std::string>{kFailed})) << transcript();
    EXPECT_TRUE(drawings().sheets().empty());
    EXPECT_TRUE(listingLines().empty()) << "no drawing, no listing";
    EXPECT_EQ(closedBy(), "Close") << "apply answered 1, so OK kept the dialog open";
}

TEST_F(CreateSheet, AnUnreadableDrawingListStopsTheNameSearch) {
    allowHostErrors();
    nxhost::injectFault("UF_DRAW_ask_drawings", nxhost::FaultKind::ErrorStatus, UF_err_operation_failed);
    nxhost::user().ok().close();
    press(kButton);
    EXPECT_EQ(messages(), (std::vector<std::string>{kFailed})) << transcript();
    EXPECT_TRUE(drawings().sheets().empty());
    EXPECT_TRUE(listingLines().empty());
}

TEST_F(CreateSheet, AnotherActionCreatesNothingButListsTheSheet) {
    nxhost::user().set("enumAction", "1").ok();
    press(kButton);
    EXPECT_TRUE(drawings().sheets().empty());
    EXPECT_TRUE(messages().empty()) << transcript();
    // The layout's first choices: an A3 at 1:1 without binding, every text on with its first item.
    EXPECT_EQ(listingLines(), (std::vector<std::string>{"SheetType:A3,length:420.000000,Width:297.000000,Scale:1.000000",
                                                        "VerPosi:0,MiddleSign:0,MarginSign:0",
                                                        "DirectionSign:0,SlopeSign:0,PerpendSign:0",
                                                        "dhl:标准代号栏,bzl:标准备注栏,fjl:标准附加栏,btl:标准标题栏",
                                                        "10.000000,10.000000,10.000000,10.000000"}));
    EXPECT_EQ(closedBy(), "OK");
}

// Each centre mark runs from the paper's edge across its own side's frame line by 5; the bottom mark
// of a sheet shorter than 360 ends on it. With margins 25, 10, 5, 10 (a typed size with binding)
// every side's own margin is used.
TEST_F(CreateSheet, CentreMarksCrossTheirOwnFrameLines) {
    pressTyped(841, 594, {{"toggleMarginSign", "true"}, {"toggleMiddleSign", "true"}});
    const std::vector<Segment> marks = segments(group("ZENTRIK_SHEET1_CenterSign"));
    ASSERT_EQ(marks.size(), 4u) << nxhost::describePart(part());
    EXPECT_TRUE(sameSegment(marks[0], {0, 297, 30, 297}));
    EXPECT_TRUE(sameSegment(marks[1], {831, 297, 841, 297})) << "the right margin is 5: " << marks[1].x1;
    EXPECT_TRUE(sameSegment(marks[2], {420.5, 594, 420.5, 579})) << "the top margin is 10: " << marks[2].y2;
    EXPECT_TRUE(sameSegment(marks[3], {420.5, 15, 420.5, 0})) << "the bottom margin is 10: " << marks[3].y1;
    EXPECT_EQ(listingLines().back(), "25.000000,10.000000,5.000000,10.000000");
}

TEST_F(CreateSheet, TheBottomCentreMarkOfAShortSheetEndsOnTheFrame) {
    pressListed("A4-210X297", "1:1", {{"toggleMiddleSign", "true"}});
    const std::vector<Segment> marks = segments(group("ZENTRIK_SHEET1_CenterSign"));
    ASSERT_EQ(marks.size(), 4u);
    // An A4 297 long without binding: 10 on every side, so the marks are as they always were.
    EXPECT_TRUE(sameSegment(marks[0], {0, 105, 15, 105}));
    EXPECT_TRUE(sameSegment(marks[1], {282, 105, 297, 105}));
    EXPECT_TRUE(sameSegment(marks[2], {148.5, 210, 148.5, 195}));
    EXPECT_TRUE(sameSegment(marks[3], {148.5, 10, 148.5, 0}));
}

// From a length of 360 on, the bottom mark crosses the frame line by 5; below it, it ends on it.
TEST_F(CreateSheet, TheBottomCentreMarkCrossesTheFrameFromALengthOf360) {
    const struct {
        double length;
        double from;
    } cases[] = {{359.5, 10}, {360, 15}, {360.5, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        pressTyped(c.length, 300, {{"toggleMiddleSign", "true"}});
        const std::vector<tag_t> marks = group(drawings().sheets().back()->Name().str() + "_CenterSign");
        ASSERT_EQ(marks.size(), 4u);
        const Segment bottom = segmentOf(marks[3]);
        EXPECT_TRUE(sameSegment(bottom, {c.length / 2, c.from, c.length / 2, 0})) << bottom.y1;
    }
}

TEST_F(CreateSheet, TheDirectionSignSitsAcrossTheBottomFrameLine) {
    pressTyped(841, 594, {{"toggleMarginSign", "true"}, {"toggleDirectionSign", "true"}});
    const std::vector<Segment> sides = segments(group("ZENTRIK_SHEET1_DirectionSign"));
    ASSERT_EQ(sides.size(), 3u);
    const double half = 6 / std::sqrt(3.0);
    EXPECT_TRUE(sameSegment(sides[0], {420.5, 7, 420.5 + half, 13})) << "tip 3 below the bottom frame line at 10";
    EXPECT_TRUE(sameSegment(sides[1], {420.5, 7, 420.5 - half, 13}));
    EXPECT_TRUE(sameSegment(sides[2], {420.5 + half, 13, 420.5 - half, 13}));
}

// The area a set of arrowheads covers inside a box, by sampling a grid of points.
double coveredShare(const std::vector<const nxhost::SheetArrow*>& arrows, double x0, double y0, double x1, double y1) {
    auto inside = [](const nxhost::SheetArrow& arrow, double x, double y) {
        const auto c = arrow.corners();
        auto side = [&](int a, int b) { return (c[b].first - c[a].first) * (y - c[a].second) - (c[b].second - c[a].second) * (x - c[a].first); };
        const double d1 = side(0, 1), d2 = side(1, 2), d3 = side(2, 0);
        return (d1 >= -1e-9 && d2 >= -1e-9 && d3 >= -1e-9) || (d1 <= 1e-9 && d2 <= 1e-9 && d3 <= 1e-9);
    };
    int covered = 0, total = 0;
    for (double x = x0 + 0.05; x < x1; x += 0.1)
        for (double y = y0 + 0.05; y < y1; y += 0.1) {
            ++total;
            for (const nxhost::SheetArrow* arrow : arrows)
                if (inside(*arrow, x, y)) {
                    ++covered;
                    break;
                }
        }
    return total == 0 ? 0 : double(covered) / total;
}

TEST_F(CreateSheet, TriangleTrimmingMarksFillEachCornerAndLeaveThePreferencesChanged) {
    pressListed("A3-297X420", "1:1", {{"toggleSlopeSign", "true"}});
    const nxhost::DrawingSheet& sheet = onlySheet();
    ASSERT_EQ(sheet.marks().size(), 4u);
    EXPECT_EQ(group("ZENTRIK_SHEET1_TriangleSign").size(), 4u);
    const std::vector<std::pair<double, double>> corners = {{0, 0}, {420, 0}, {420, 297}, {0, 297}};
    for (std::size_t i = 0; i < 4; ++i) {
        const nxhost::SheetArrow& arrow = sheet.marks()[i]->arrows().at(0);
        const auto c = arrow.corners();
        EXPECT_TRUE(near(c[0].first, corners[i].first) && near(c[0].second, corners[i].second)) << "mark " << i;
        // The right angle is at the corner and both legs, 10 long, run along the paper's edges.
        for (int leg : {1, 2}) {
            const double dx = c[leg].first - c[0].first, dy = c[leg].second - c[0].second;
            EXPECT_NEAR(std::hypot(dx, dy), 10, 1e-9) << "mark " << i;
            EXPECT_TRUE(std::fabs(dx) < 1e-9 || std::fabs(dy) < 1e-9) << "mark " << i << " leg " << leg;
        }
        EXPECT_TRUE(arrow.filled);
    }
    const nxhost::DraftingPreferences& preferences = drawings().preferences();
    EXPECT_EQ(preferences.integers[29], 1);
    EXPECT_EQ(preferences.integers[39], 1);
    EXPECT_NEAR(preferences.reals[5], 10 / std::sqrt(2.0), 1e-12);
    EXPECT_EQ(preferences.reals[27], 90);
}

TEST_F(CreateSheet, BarTrimmingMarksFillTwoBarsAlongEachCorner) {
    pressListed("A3-297X420", "1:1", {{"togglePerpendSign", "true"}});
    const nxhost::DrawingSheet& sheet = onlySheet();
    ASSERT_EQ(sheet.marks().size(), 80u);
    EXPECT_EQ(group("ZENTRIK_SHEET1_RectangleSign").size(), 80u);
    struct Bar {
        double x0, y0, x1, y1;
    };
    const Bar bars[] = {{0, 0, 2, 10},       {0, 287, 2, 297},    {418, 287, 420, 297}, {418, 0, 420, 10},
                        {0, 0, 10, 2},       {0, 295, 10, 297},   {410, 295, 420, 297}, {410, 0, 420, 2}};
    for (std::size_t b = 0; b < 8; ++b) {
        std::vector<const nxhost::SheetArrow*> arrows;
        for (std::size_t i = b * 10; i < b * 10 + 10; ++i) arrows.push_back(&sheet.marks()[i]->arrows().at(0));
        EXPECT_NEAR(coveredShare(arrows, bars[b].x0, bars[b].y0, bars[b].x1, bars[b].y1), 1.0, 1e-9) << "bar " << b;
        for (const nxhost::SheetArrow* arrow : arrows)
            for (const auto& [x, y] : arrow->corners()) {
                EXPECT_GE(x, bars[b].x0 - 1e-9) << "bar " << b;
                EXPECT_LE(x, bars[b].x1 + 1e-9) << "bar " << b;
                EXPECT_GE(y, bars[b].y0 - 1e-9) << "bar " << b;
                EXPECT_LE(y, bars[b].y1 + 1e-9) << "bar " << b;
            }
    }
    EXPECT_NEAR(drawings().preferences().reals[5], 2 / std::sqrt(2.0), 1e-12);
}

TEST_F(CreateSheet, TheTrimmingMarksAreExclusiveAndTheTypedFieldsFollowTheirChoices) {
    nxhost::user()
        .set("toggleSlopeSign", "true")
        .set("togglePerpendSign", "true")
        .add({"show", {"togglePerpendSign"}})
        .add({"show", {"toggleSlopeSign"}})
        .set("enumSizeType", "1")
        .add({"show", {"doubleSizeLength"}})
        .add({"show", {"enumSheetSize"}})
        .add({"show", {"doubleScaleUp"}})
        .set("enumSheetScale", "定制比例")
        .add({"show", {"labelScale"}})
        .add({"show", {"integerSplitWidthCount"}})
        .set("toggleSplitArea", "true")
        .add({"show", {"integerSplitLengthCount"}})
        .close();
    press(kButton);
    const auto property = [](const std::string& block, const std::string& name) { return lastLookAt(block).properties.at(name).at(0); };
    EXPECT_EQ(property("togglePerpendSign", "Value"), "true");
    EXPECT_EQ(property("toggleSlopeSign", "Value"), "false");
    EXPECT_EQ(property("doubleSizeLength", "Value"), "841");
    EXPECT_EQ(property("doubleSizeLength", "Enable"), "true");
    EXPECT_EQ(property("enumSheetSize", "Enable"), "false");
    EXPECT_EQ(property("doubleScaleUp", "Show"), "false");
    EXPECT_EQ(property("labelScale", "Show"), "true");
    EXPECT_EQ(property("integerSplitWidthCount", "Value"), "0");
    EXPECT_EQ(property("integerSplitWidthCount", "Enable"), "false");
    EXPECT_EQ(property("integerSplitLengthCount", "Enable"), "true");
}

}  // namespace
