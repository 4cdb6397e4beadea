// The limits-and-fits dialog's pages and size ranges, its grid of buttons, and what a grid button
// press shows: the symbol, its limits and its note.
#include "FitToleranceDialogTest.hxx"
#include "nxhost/HostEvents.hxx"

namespace {

using fittest::FitToleranceDialogTest;
using fittest::gridButton;
using Texts = std::vector<std::string>;

constexpr const char* kHoleZonesTo500 = "基本尺寸至500mm的孔的常用公差带【标注!优先使用；标注*常用】";
constexpr const char* kHoleZonesTo3150 = "基本尺寸大于500至3150mm的孔的常用公差带";
constexpr const char* kShaftZonesTo500 = "基本尺寸至500mm的轴的常用公差带【标注!优先使用；标注*常用】";
constexpr const char* kShaftZonesTo3150 = "基本尺寸大于500至3150mm的轴的常用公差带";
constexpr const char* kHoleBasisFits =
    "【标注!优先使用】H6/n5、H7/p6在基本尺寸小于或等于3mm和H8/r7在尺寸小于或等于100mm，为过渡配合";
constexpr const char* kShaftBasisFits = "【标注!优先使用】";

using FitDialogGridTest = FitToleranceDialogTest;

// Each case sets a basic size, switches to a page by its index and checks what that page shows
// once laid out: the title, the default symbol with its limits, whether the style choice is
// enabled, one grid caption, and that button00 is hidden. The title follows the size range: 500
// and 0.001 give kHoleZonesTo500, while 500.001 gives kHoleZonesTo3150 with G6 (+0.066/+0.022) as
// the default. Both fit pages show their own title at any size and disable the style choice.
TEST_F(FitDialogGridTest, EachPageAndSizeRangeHasItsGridTitleAndDefaults) {
    const struct {
        int page;
        const char* size;
        const char* title;
        const char* symbol;
        double upper;
        double lower;
        bool styleEnabled;
        // Passed to gridButton to get the button's control name.
        int row, column;      // a button of the page's grid
        const char* caption;  // and its caption
    } cases[] = {
        {0, "500", kHoleZonesTo500, "H1", 0.0025, 0, true, 6, 7, "!H7"},
        {0, "0.001", kHoleZonesTo500, "H1", 0.0025, 0, true, 5, 5, "*F6"},
        {0, "500.001", kHoleZonesTo3150, "G6", 0.066, 0.022, true, 6, 7, "H7"},
        {1, "500", kShaftZonesTo500, "h1", 0, -0.0025, true, 5, 6, "!g6"},
        {1, "3150", kShaftZonesTo3150, "g6", -0.022, -0.066, true, 5, 6, "g6"},
        {2, "3150", kHoleBasisFits, "H6/f5", 0.073, 0.036, false, 1, 6, "!H7/g6"},
        {2, "1", kHoleBasisFits, "H6/f5", 0.073, 0.036, false, 6, 2, "!H11/c11"},
        {3, "700", kShaftBasisFits, "F6/h5", 0.073, 0.036, false, 1, 6, "!G7/h6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("page ") + std::to_string(c.page) + ", size " + c.size);
        reopenSample();
        const std::string button = gridButton(c.row, c.column);
        // The size is set before the page is chosen, so every value checked is the one for this
        // size on that page.
        user().set("doubleBaseDim", c.size).tab("tabControl", std::to_string(c.page));
        // The listed controls are recorded at this point and read back by shown() after the run.
        // When a control is recorded more than once, the last argument of shown picks which
        // record.
        show({"groupTitle", "stringSymbol", "doubleUpper", "doublelower", "enumStyle", button, "button00"});
        // The scripted input ends with Cancel. pressFit then runs the dialog through the whole
        // script, so every check below reads what was recorded during that run.
        user().cancel();
        pressFit();
        EXPECT_EQ(shown("groupTitle", "Label"), c.title);
        EXPECT_EQ(shown("stringSymbol", "Value"), c.symbol);
        EXPECT_DOUBLE_EQ(shownNumber("doubleUpper", "Value"), c.upper);
        EXPECT_DOUBLE_EQ(shownNumber("doublelower", "Value"), c.lower);
        // Properties are recorded as text, so a boolean reads back as "true" or "false".
        EXPECT_EQ(shown("enumStyle", "Enable"), c.styleEnabled ? "true" : "false");
        EXPECT_EQ(shown(button, "Label"), c.caption);
        EXPECT_EQ(shown(button, "Show"), "true");
        EXPECT_EQ(shown("button00", "Show"), "false") << "every grid file leaves its first cell NA";
        // At an in-range size, laying out any page opens no box and writes no message.
        EXPECT_TRUE(boxes().empty()) << transcript();
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

// Sizes below 0.001 or above 3150 open exactly one error box. The symbol typed beforehand is not
// replaced, and the grid keeps its captions and every button. A grid press still works: below the
// tables the first range is used, and above them the limits are 0.
TEST_F(FitDialogGridTest, ASizeOutOfRangeIsRefusedAndLeavesTheGridAndTheSymbol) {
    const struct {
        const char* size;
        double upper;  // of H7 pressed afterwards: sizes below the tables take the first range
    } cases[] = {{"0", 0.010}, {"-5", 0.010}, {"3150.001", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        reopenSample();
        const std::string h7 = gridButton(6, 7);
        // K7 is typed first, so the check on snapshot 0 can show that the refused size writes no
        // default symbol over it.
        user().set("stringSymbol", "K7").set("doubleBaseDim", c.size);
        show({"stringSymbol", "doubleUpper", h7, "button00", "labelNote"});
        // This press happens after the refusal, so it shows that the grid still answers at the
        // refused size.
        user().press(h7);
        show({"stringSymbol", "doubleUpper", "doublelower"});
        user().cancel();
        pressFit();
        // kSizeRefused comes from the fixture header; the box text carries the "Block Styler: "
        // prefix in front of it.
        EXPECT_EQ(boxTexts(), Texts{std::string("Block Styler: ") + kSizeRefused});
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes().front().code, 0) << "an error box";
        EXPECT_EQ(shown("stringSymbol", "Value", 0), "K7") << "the defaults are not written";
        // 0.0025 is H1's upper limit, as in the first test. Neither the typed K7 nor the refused
        // size changed it.
        EXPECT_DOUBLE_EQ(shownNumber("doubleUpper", "Value", 0), 0.0025);
        EXPECT_EQ(shown(h7, "Label"), "!H7");
        EXPECT_EQ(shown("button00", "Show"), "true") << "all buttons are shown, the grid is not laid out again";
        // Before the press the note is empty.
        EXPECT_EQ(shown("labelNote", "Label"), "");
        // The grid still works at the refused size.
        EXPECT_EQ(shown("stringSymbol", "Value", 1), "H7");
        EXPECT_DOUBLE_EQ(shownNumber("doubleUpper", "Value", 1), c.upper);
        // The lower limit is 0 in all three cases: H7's lower deviation is 0, and above the last
        // range both limits are 0.
        EXPECT_DOUBLE_EQ(shownNumber("doublelower", "Value"), 0);
        EXPECT_TRUE(messages().empty()) << "above the last range the limits are 0 without a message";
    }
}

// The fit grid written here holds one line, and that line becomes button00's caption "!H7/g6" on
// the hole-basis fit page. The zone page's H7 button keeps showing but its caption is blanked to "
// ". Pressing it changes nothing (the symbol stays H6/f5, the upper limit stays 0.073 and the note
// stays empty), while pressing button00 sets H7/g6.
TEST_F(FitDialogGridTest, LayingOutAPageBlanksTheCaptionsOfThePageBefore) {
    // A fit grid of one button: every other button keeps no caption of the zone page.
    install().write("configurations/tolerance_fit/dmt_fit_hole_zone.csv", "H7/g6|1,\n");
    const std::string h7 = gridButton(6, 7);
    show({h7});
    // Here the page is chosen by its name instead of by its index.
    user().tab("tabControl", "tabPageHoleFit");
    show({h7, "button00", "stringSymbol"});
    user().press(h7);  // a button without a caption does nothing
    show({"stringSymbol", "doubleUpper", "labelNote"});
    // The symbol this press sets is "H7/g6", without the caption's leading "!".
    user().press("button00");
    show({"stringSymbol"});
    user().cancel();
    pressFit();
    EXPECT_EQ(shown(h7, "Label", 0), "!H7");
    // A single blank, not an empty caption, and the button stays shown rather than hidden.
    EXPECT_EQ(shown(h7, "Label", 1), " ");
    EXPECT_EQ(shown(h7, "Show", 1), "true");
    EXPECT_EQ(shown("button00", "Label"), "!H7/g6");
    EXPECT_EQ(shown("stringSymbol", "Value", 0), "H6/f5");
    EXPECT_EQ(shown("stringSymbol", "Value", 1), "H6/f5");
    EXPECT_DOUBLE_EQ(shownNumber("doubleUpper", "Value"), 0.073);
    EXPECT_EQ(shown("labelNote", "Label"), "");
    EXPECT_EQ(shown("stringSymbol", "Value", 2), "H7/g6");
    EXPECT_TRUE(messages().empty()) << transcript();
}

// With dmt_fit_axis_zone.csv removed, switching to tabPageAxisFit leaves the zone page's captions
// (such as "!H7") and button00's visibility as they were. It reports nothing, yet the page's title
// and its default F6/h5 still appear.
TEST_F(FitDialogGridTest, AGridFileThatDoesNotOpenChangesNoButton) {
    install().remove("configurations/tolerance_fit/dmt_fit_axis_zone.csv");
    user().tab("tabControl", "tabPageAxisFit");
    show({gridButton(6, 7), "button00", "groupTitle", "stringSymbol"});
    user().cancel();
    pressFit();
    EXPECT_EQ(shown(gridButton(6, 7), "Label"), "!H7");
    EXPECT_EQ(shown("button00", "Show"), "true");
    EXPECT_EQ(shown("groupTitle", "Label"), kShaftBasisFits);
    EXPECT_EQ(shown("stringSymbol", "Value"), "F6/h5");
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(boxes().empty());
}

// Each case presses one grid button and checks the symbol, the limits in millimetres and the note.
// A zone note gives the symbol and both limits to six decimals. A fit note gives the lines of the
// group listing the fit, or a fixed short note when no group lists it (as for H8/r7). For H7/g6 at
// 30, H7 is +21/0 and g6 is -7/-20 µm, so the upper limit is 21-(-20)=41 (0.041) and the lower is
// 0-(-7)=7 (0.007).
TEST_F(FitDialogGridTest, AGridButtonShowsItsSymbolItsLimitsAndItsNote) {
    const struct {
        const char* dimension;  // empty: no dimension, basic size 100
        int page;
        int row, column;
        const char* symbol;
        double upper;
        double lower;
        const char* note;
    } cases[] = {
        {"", 0, 6, 7, "H7", 0.035, 0, "==基孔制==\n公差符号:H7\n上公差:0.035000\n下公差:0.000000"},
        // 30 is the upper bound of the range over 18 up to 30: H7 is +21/0 there, not +25/0.
        {"D30", 0, 6, 7, "H7", 0.021, 0, "==基孔制==\n公差符号:H7\n上公差:0.021000\n下公差:0.000000"},
        {"D30", 1, 5, 9, "js6", 0.0065, -0.0065, "==基轴制==\n公差符号:js6\n上公差:0.006500\n下公差:-0.006500"},
        {"D30", 1, 5, 6, "g6", -0.007, -0.020, "==基轴制==\n公差符号:g6\n上公差:-0.007000\n下公差:-0.020000"},
        {"C600", 0, 6, 7, "H7", 0.070, 0, "==基孔制==\n公差符号:H7\n上公差:0.070000\n下公差:0.000000"},
        {"D30", 2, 1, 6, "H7/g6", 0.041, 0.007,
         "==配合方式==\n装配方法: 手旋进\n配合特性: 具有很小间隙\n使用条件: "
         "适用于有一定相对运动、运动速度不高并且精密定位的配合、以及运动可能有冲击但又能保证零件同心度或紧密性的配合。\n"},
        {"D30", 3, 1, 6, "G7/h6", 0.041, 0.007,
         "==配合方式==\n装配方法: 手旋进\n配合特性: 具有很小间隙\n使用条件: "
         "适用于有一定相对运动、运动速度不高并且精密定位的配合、以及运动可能有冲击但又能保证零件同心度或紧密性的配合。\n"},
        {"D30", 2, 2, 14, "H8/r7", 0.005, -0.049, "==配合方式==\n无特殊规定！\n"},
        {"D30", 3, 6, 2, "C11/h11", 0.370, 0.110,
         "==配合方式==\n装配方法: 轻推进\n配合特性: 配合间隙非常大\n使用条件: "
         "用于转动很慢很松的配合；用于大公差与大间隙的外露组件；要求装配方便的很松的配合。\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dimension) + " page " + std::to_string(c.page) + " " + c.symbol);
        reopenSample();
        // A non-empty dimension text selects that dimension; otherwise the basic size of 100 is
        // kept.
        if (*c.dimension) user().select("selectionDim", {c.dimension});
        user().tab("tabControl", std::to_string(c.page)).press(gridButton(c.row, c.column));
        show({"stringSymbol", "doubleUpper", "doublelower", "labelNote"});
        user().cancel();
        pressFit();
        EXPECT_EQ(shown("stringSymbol", "Value"), c.symbol);
        // The limits are differences of table values scaled to millimetres, so they are compared
        // with a tolerance rather than exactly.
        EXPECT_NEAR(shownNumber("doubleUpper", "Value"), c.upper, 1e-12);
        EXPECT_NEAR(shownNumber("doublelower", "Value"), c.lower, 1e-12);
        EXPECT_EQ(shown("labelNote", "Label"), c.note);
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

// A fit that several groups could match takes its note from the first group listing it on that
// page. H7/h6 is listed for both fit pages and gets the same characteristic line on each.
TEST_F(FitDialogGridTest, FitNotesFollowTheFirstGroupThatListsTheFit) {
    const struct {
        int page;
        int row, column;
        const char* characteristic;  // the note's second line
    } cases[] = {
        {2, 1, 18, "配合特性: 特重型压入配合"},                  // H7/v6: the first group that lists it
        {3, 1, 7, "配合特性: 配合间隙较小，能较好地对准中心。"},  // H7/h6 is listed on both pages
        {2, 1, 7, "配合特性: 配合间隙较小，能较好地对准中心。"},
        {2, 6, 2, "配合特性: 配合间隙非常大"},  // H11/c11
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(gridButton(c.row, c.column));
        reopenSample();
        user().tab("tabControl", std::to_string(c.page)).press(gridButton(c.row, c.column));
        show({"labelNote"});
        user().cancel();
        pressFit();
        const std::string note = shown("labelNote", "Label");
        // Start of the third line: the first newline ends the heading, the second ends the
        // assembly line. The substring taken below runs up to the next newline.
        const std::string::size_type second = note.find('\n', note.find('\n') + 1) + 1;
        EXPECT_EQ(note.substr(second, note.find('\n', second) - second), c.characteristic) << note;
    }
}

// Selecting C600 sets the basic size to 600 and disables the size field, which brings the over-500
// title and its default G6. Clearing the selection restores 100, re-enables the field, and brings
// back the to-500 title with H1.
TEST_F(FitDialogGridTest, TheSelectedDimensionGivesTheBasicSize) {
    user().select("selectionDim", {"C600"});
    show({"doubleBaseDim", "groupTitle", "stringSymbol"});
    user().select("selectionDim", {});
    show({"doubleBaseDim", "groupTitle", "stringSymbol"});
    user().cancel();
    pressFit();
    EXPECT_DOUBLE_EQ(shownNumber("doubleBaseDim", "Value", 0), 600);
    EXPECT_EQ(shown("doubleBaseDim", "Enable", 0), "false");
    EXPECT_EQ(shown("groupTitle", "Label", 0), kHoleZonesTo3150);
    EXPECT_EQ(shown("stringSymbol", "Value", 0), "G6");
    EXPECT_DOUBLE_EQ(shownNumber("doubleBaseDim", "Value", 1), 100);
    EXPECT_EQ(shown("doubleBaseDim", "Enable", 1), "true");
    EXPECT_EQ(shown("groupTitle", "Label", 1), kHoleZonesTo500);
    EXPECT_EQ(shown("stringSymbol", "Value", 1), "H1");
}

// Opened and cancelled at once, the dialog shows page 0, keeps neither the page nor the size
// between runs, has an 800-wide scrolled window, and has a single selection filter entry.
TEST_F(FitDialogGridTest, TheDialogOpensOnTheHoleZonesWithADimensionFilter) {
    show({"tabControl", "scrolledWindow", "selectionDim", "doubleBaseDim", "multiline_string0"});
    user().cancel();
    pressFit();
    EXPECT_EQ(shown("tabControl", "ActivePage"), "0");
    EXPECT_EQ(shown("tabControl", "RetainValue"), "false");
    EXPECT_EQ(shown("doubleBaseDim", "RetainValue"), "false");
    EXPECT_EQ(shown("scrolledWindow", "Width"), "800");
    EXPECT_EQ(shownList("selectionDim", "SelectionFilter"), Texts{"26,-1,70"}) << "dimensions only";
    // closedBy records which action ended the run.
    EXPECT_EQ(closedBy(), "Cancel");
}

}  // namespace
