// Common tolerance presets: the ten captions from config.dat, a preset press per page, the decimal
// places of a preset, the typed pair with its sign toggles, and a press with nothing selected.
#include <string>
#include <vector>

#include "WizardDialogTest.hxx"
#include "nxhost/Drafting.hxx"
#include "nxhost/HostEvents.hxx"

namespace {

using Texts = std::vector<std::string>;
using wizardtest::Preferences;

// Each test first queues its dialog steps through user(), ending with close, and presses this
// button only after them.
constexpr const char* kPresetsButton = "DMT_COMMONTOL_BTN";
// Expected message texts, compared whole against messages(): one for a press with no dimension
// selected, one for a typed upper deviation below the lower.
constexpr const char* kNothingSelected = "没有选中尺寸，请选中后操作！";
constexpr const char* kUpperBelowLower = "上偏差不能小于下偏差，请重新输入！";
// Tolerance types as mpi[6] holds them (type + 1).
constexpr int kUnilateralAbove = 6;
constexpr int kUnilateralBelow = 7;
constexpr int kBilateralOneLine = 4;
// The typed pair always writes kBilateralTwoLines, and presets write the other three types by
// page. A dimension left untouched holds 1.
constexpr int kBilateralTwoLines = 5;

class CommonTolDialogTest : public wizardtest::WizardDialogTest {
protected:
    void pressPresets() { press(kPresetsButton); }
    // Captions button00 ... with the texts, one comma-ended item each.
    void configurePresets(const std::string& list) { setConfig("COMMON_TOLVALUE", list); }
};

// Page 0 writes the caption as upper deviation over 0, page 1 as 0 over minus the caption, and
// page 2 as plus-minus the caption. The decimals follow the caption, so 0.005 gives 3 and 1 gives
// 0.
TEST_F(CommonTolDialogTest, APresetIsTheToleranceItsPageStandsFor) {
    const struct {
        int page;
        const char* caption;
        double upper;
        double lower;
        int type;
        int decimals;
        double sizeFactor;
        const char* reads;  // D30 as the drawing shows it
    } cases[] = {
        {0, "0.05", 0.05, 0, kUnilateralAbove, 2, 0.5, "Ø30 +0.05/0"},
        {1, "0.1", 0, -0.1, kUnilateralBelow, 1, 0.5, "Ø30 0/-0.1"},
        {2, "0.02", 0.02, 0.02, kBilateralOneLine, 2, 1.0, "Ø30 ±0.02"},
        {0, "0.005", 0.005, 0, kUnilateralAbove, 3, 0.5, "Ø30 +0.005/0"},
        {2, "1", 1, 1, kBilateralOneLine, 0, 1.0, "Ø30 ±1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("page ") + std::to_string(c.page) + " preset " + c.caption);
        reopenSample();
        // The caption lands on button01, the button pressed; button00 holds 0.3, so pressing the
        // wrong button would show up as 0.3.
        configurePresets(std::string("0.3,") + c.caption + ",");
        // Both dimensions get the preset, in one press.
        user().select("selectionDim", {"D30", "C600"}).tab("tabControl", std::to_string(c.page)).press("button01").close();
        pressPresets();
        for (const char* name : {"D30", "C600"}) {
            SCOPED_TRACE(name);
            const Preferences after = preferences(name);
            EXPECT_DOUBLE_EQ(after.mpr[24], c.upper);
            EXPECT_DOUBLE_EQ(after.mpr[25], c.lower);
            EXPECT_EQ(after.mpi[6], c.type);
            EXPECT_EQ(after.mpi[4], c.decimals);
            // mpr[36] is expected to be half of mpr[32] on the one-sided pages and equal to it on
            // the plus-minus page.
            EXPECT_DOUBLE_EQ(after.mpr[36], after.mpr[32] * c.sizeFactor);
        }
        EXPECT_EQ(nxhost::dimensionReading(dimension("D30")), c.reads);
        // Under the type + 1 rule above, 1 means type 0.
        EXPECT_EQ(preferences("W80").mpi[6], 1) << "a dimension not selected keeps no tolerance";
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

// Places are counted on the number as written and adjusted by its exponent. 0.050 keeps its
// written zero for 3 places; 1.5e-4 is 0.00015, 5 places; 2.50e+1 is 25.0, 1 place. A second dot
// ends the number, so .5. reads as 0.5 with 1 place, and mm, which has no number, gives 0 and 0.
TEST_F(CommonTolDialogTest, TheDecimalPlacesAreThoseOfTheNumberRead) {
    const struct {
        const char* caption;
        double value;
        int decimals;
    } cases[] = {
        {"0.05mm", 0.05, 2},  // a unit after the number adds no places
        {"1", 1, 0},
        {"0.050", 0.05, 3},   // a written zero counts
        {" 0.1", 0.1, 1},
        {"5e-05", 0.00005, 5},
        {"1.5e-4", 0.00015, 5},
        {"2.50e+1", 25, 1},
        {"mm", 0, 0},
        {".5.", 0.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        reopenSample();
        configurePresets(std::string(c.caption) + ",");
        user().select("selectionDim", {"D30"}).press("button00").close();
        pressPresets();
        const Preferences after = preferences("D30");
        EXPECT_DOUBLE_EQ(after.mpr[24], c.value);
        EXPECT_EQ(after.mpi[4], c.decimals);
        // With no tab chosen, each caption is written as a one-sided upper deviation, as on page
        // 0.
        EXPECT_EQ(after.mpi[6], kUnilateralAbove);
    }
}

TEST_F(CommonTolDialogTest, CaptionsComeFromTheConfiguredList) {
    // These are the captions the buttons carry when the list gives none.
    const Texts layout = {"0.01", "0.02", "0.03", "0.05", "0.1", "0.15", "0.2", "0.3", "0.5", "1"};
    const struct {
        const char* name;
        const char* list;  // null: no key
        Texts captions;
    } cases[] = {
        {"no closing comma on the last item", "0.01,0.02,0.03", {"0.01", "0.02", "0.03", "0.05", "0.1", "0.15", "0.2", "0.3", "0.5", "1"}},
        {"two items", "0.04,0.08,", {"0.04", "0.08", "0.03", "0.05", "0.1", "0.15", "0.2", "0.3", "0.5", "1"}},
        {"no key", nullptr, layout},
        {"items as they stand", "0.2 ,,0.3mm,", {"0.2 ", "", "0.3mm", "0.05", "0.1", "0.15", "0.2", "0.3", "0.5", "1"}},
        {"more than ten", "1,2,3,4,5,6,7,8,9,10,11,12,", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    // A list fills the buttons from button00 on, and the rest keep their layout captions. Items
    // are kept as written, including spaces, empty items and units, and items past ten are
    // dropped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopenSample();
        configurePresets(c.list ? c.list : "");
        // A show step for each button records its properties, which shown() reads back by block
        // name.
        for (int i = 0; i < 10; ++i) user().add({"show", {"button0" + std::to_string(i)}});
        user().close();
        pressPresets();
        Texts captions;
        for (int i = 0; i < 10; ++i) captions.push_back(shown("button0" + std::to_string(i), "Label"));
        EXPECT_EQ(captions, c.captions);
        EXPECT_TRUE(messages().empty()) << transcript();
        // Odd captions raise neither a message nor a box.
        EXPECT_TRUE(boxes().empty()) << transcript();
    }
}

TEST_F(CommonTolDialogTest, TheTypedPairTakesItsSignsFromTheToggles) {
    const struct {
        const char* upper;
        const char* lower;
        bool upperNegative;
        bool lowerPositive;
        double upperWritten;
        double lowerWritten;
        int decimals;
        const char* reads;
    } cases[] = {
        {"0.2", "0.05", false, false, 0.2, -0.05, 2, "Ø30 +0.20/-0.05"},
        {"0.2", "0.05", false, true, 0.2, 0.05, 2, "Ø30 +0.20/+0.05"},
        {"0.05", "0.2", true, false, -0.05, -0.2, 2, "Ø30 -0.05/-0.20"},
        {"0.05", "0.05", false, true, 0.05, 0.05, 2, "Ø30 +0.05/+0.05"},
        {"0.02", "0.02", false, false, 0.02, -0.02, 2, "Ø30 +0.02/-0.02"},
        {"0.1", "0", false, false, 0.1, 0, 1, "Ø30 +0.1/0"},
        {"0.00005", "0.001", false, false, 0.00005, -0.001, 5, "Ø30 +0.00005/-0.00100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
        reopenSample();
        user().select("selectionDim", {"D30"}).tab("tabControl", "tabDoubleTol").set("doubleUpper", c.upper).set("doubleLower", c.lower);
        if (c.upperNegative) user().set("toggleupperMinus", "true");
        if (c.lowerPositive) user().set("toggleupperMinus1", "true");
        user().press("buttonEdit").close();
        pressPresets();
        const Preferences after = preferences("D30");
        EXPECT_DOUBLE_EQ(after.mpr[24], c.upperWritten);
        EXPECT_DOUBLE_EQ(after.mpr[25], c.lowerWritten);
        // Whatever the signs, a typed pair is written as two-line bilateral, with mpr[36] at half
        // of mpr[32].
        EXPECT_EQ(after.mpi[6], kBilateralTwoLines);
        EXPECT_EQ(after.mpi[4], c.decimals);
        EXPECT_DOUBLE_EQ(after.mpr[36], after.mpr[32] * 0.5);
        EXPECT_EQ(nxhost::dimensionReading(dimension("D30")), c.reads);
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

// By the expectations, groupDoubleTol is shown on the preset pages and hidden on tabDoubleTol,
// where group1 is shown instead.
TEST_F(CommonTolDialogTest, PagesShowThePresetsOrTheTypedPairAndTheTogglesTheirSigns) {
    user().add({"show", {"groupDoubleTol"}});
    user().add({"show", {"group1"}});
    user().tab("tabControl", "tabDoubleTol");
    user().add({"show", {"groupDoubleTol"}});
    user().add({"show", {"group1"}});
    user().add({"show", {"doubleUpper"}});
    user().add({"show", {"doubleLower"}});
    user().set("toggleupperMinus", "true").set("toggleupperMinus1", "true");
    user().add({"show", {"doubleUpper"}});
    user().add({"show", {"doubleLower"}});
    user().set("toggleupperMinus", "false").set("toggleupperMinus1", "false");
    user().add({"show", {"doubleUpper"}});
    user().add({"show", {"doubleLower"}});
    user().tab("tabControl", "tabEqualTol");
    user().add({"show", {"groupDoubleTol"}});
    user().add({"show", {"group1"}});
    user().close();
    pressPresets();
    // The third argument counts that block's show steps. For the groups, 0 is before the tab
    // change, 1 is on tabDoubleTol and 2 is back on tabEqualTol; for the deviations, 0 is before
    // the toggles, 1 is with both set and 2 is with both cleared.
    EXPECT_EQ(shown("groupDoubleTol", "Show", 0), "true");
    EXPECT_EQ(shown("group1", "Show", 0), "false");
    EXPECT_EQ(shown("groupDoubleTol", "Show", 1), "false");
    EXPECT_EQ(shown("group1", "Show", 1), "true");
    // Each sign toggle flips its field's bitmap: upper plus and lower minus by default, swapped
    // while both toggles are set.
    EXPECT_EQ(shown("doubleUpper", "Bitmap", 0), "plus");
    EXPECT_EQ(shown("doubleLower", "Bitmap", 0), "minus");
    EXPECT_EQ(shown("doubleUpper", "Bitmap", 1), "minus");
    EXPECT_EQ(shown("doubleLower", "Bitmap", 1), "plus");
    EXPECT_EQ(shown("doubleUpper", "Bitmap", 2), "plus");
    EXPECT_EQ(shown("doubleLower", "Bitmap", 2), "minus");
    EXPECT_EQ(shown("groupDoubleTol", "Show", 2), "true");
    EXPECT_EQ(shown("group1", "Show", 2), "false");
    bool focused = false;
    // Scans the recorded property dumps for the focus note on doubleUpper.
    for (const nxhost::HostEvent& event : nxhost::eventsOf(nxhost::EventKind::BlockProperties))
        if (event.title == "doubleUpper" && event.text.find("(has the input focus)") != std::string::npos) focused = true;
    EXPECT_TRUE(focused) << "the typed page puts the input focus on the upper deviation: " << transcript();
    // The scripted close is what ended the dialog.
    EXPECT_EQ(closedBy(), "Close");
}

// The comparison uses signed values. Case four, -0.2 over -0.1, is refused although both carry the
// same sign, while equal values such as +0.05 over +0.05 pass in the test before.
TEST_F(CommonTolDialogTest, AnUpperDeviationBelowTheLowerOneIsRefused) {
    const struct {
        const char* upper;
        const char* lower;
        bool upperNegative;
        bool lowerPositive;
    } cases[] = {
        {"0.2", "0.05", true, true},   // -0.2 over +0.05
        {"0.00005", "0", true, false},  // -0.00005 over 0
        {"0", "0.01", false, true},     // 0 over +0.01
        {"0.2", "0.1", true, false},    // -0.2 over -0.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + " / " + c.lower);
        reopenSample();
        // Taken before the dialog runs, to show that the refused press wrote nothing.
        const Preferences before = preferences("D30");
        const std::string readBefore = nxhost::dimensionReading(dimension("D30"));
        user().select("selectionDim", {"D30"}).tab("tabControl", "tabDoubleTol").set("doubleUpper", c.upper).set("doubleLower", c.lower);
        if (c.upperNegative) user().set("toggleupperMinus", "true");
        if (c.lowerPositive) user().set("toggleupperMinus1", "true");
        user().press("buttonEdit").close();
        pressPresets();
        EXPECT_EQ(messages(), (Texts{kUpperBelowLower})) << transcript();
        const Preferences after = preferences("D30");
        // The first 100 integer and 70 real preferences must match whole, not just the tolerance
        // slots.
        EXPECT_EQ(std::vector<int>(after.mpi, after.mpi + 100), std::vector<int>(before.mpi, before.mpi + 100));
        EXPECT_EQ(std::vector<double>(after.mpr, after.mpr + 70), std::vector<double>(before.mpr, before.mpr + 70));
        EXPECT_EQ(nxhost::dimensionReading(dimension("D30")), readBefore);
    }
}

TEST_F(CommonTolDialogTest, APressWithNothingSelectedChangesNothing) {
    const Preferences before = preferences("D30");
    user().press("button03").tab("tabControl", "tabDoubleTol").set("doubleUpper", "0.1").press("buttonEdit").close();
    pressPresets();
    // There is one message per press: the preset button03 and the typed pair's buttonEdit each
    // meet the empty selection.
    EXPECT_EQ(messages(), (Texts{kNothingSelected, kNothingSelected}));
    const Preferences after = preferences("D30");
    EXPECT_EQ(std::vector<int>(after.mpi, after.mpi + 100), std::vector<int>(before.mpi, before.mpi + 100));
    EXPECT_EQ(std::vector<double>(after.mpr, after.mpr + 70), std::vector<double>(before.mpr, before.mpr + 70));
}

// Three dimensions with different prefixes (none, R, Ø) each take the same plus-minus preset and
// keep their prefix, and H25's MAX stays after the tolerance.
TEST_F(CommonTolDialogTest, EveryKindOfDimensionTakesAPreset) {
    user().select("selectionDim", {"W80", "R12", "H25"}).tab("tabControl", "tabEqualTol").press("button00").close();
    pressPresets();
    EXPECT_EQ(nxhost::dimensionReading(dimension("W80")), "80 ±0.005");
    EXPECT_EQ(nxhost::dimensionReading(dimension("R12")), "R12 ±0.005");
    EXPECT_EQ(nxhost::dimensionReading(dimension("H25")), "Ø25 ±0.005 MAX") << "the text after stays";
}

}  // namespace
