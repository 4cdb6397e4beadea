// The lettering font tool on the work part: a font the table has, one it adds, the fallback when
// adding fails, and every way it leaves the preferences as they were; the font lookup by name.
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "drafting/tools/LetteringFont.hpp"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"
#include "uf/uf_obj.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ugfont.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using zentrik::findFontIndex;
using zentrik::setLetteringFont;

// A new part's font table starts with these four fonts, indexed from 1 in this order, as the cases
// below show: blockfont 1, ideas_iso 2, leroy 3, kanji 4.
constexpr int kStandardFontCount = 4;  // blockfont, ideas_iso, leroy, kanji

class LetteringFontTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        part_ = Session::GetSession()->Parts()->NewDisplay(scratch_.file("drawing.prt"), BasePart::UnitsMillimeters);
        // Saving here means IsModified later reflects only what the tool changed.
        part_->Save();  // so a change the tool makes shows as a modified part
        // The tools run inside the UF_initialize of the plug-in's entry.
        ASSERT_EQ(UF_initialize(), 0);
        // The first font table of the new part; every font query in these tests goes through this
        // tag.
        ASSERT_EQ(UF_OBJ_cycle_objs_in_part(part_->Tag(), UF_font_table_type, &table_), 0);
        ASSERT_NE(table_, NULL_TAG);
    }
    void TearDown() override {
        // Matches the UF_initialize in SetUp.
        EXPECT_EQ(UF_terminate(), 0);
        HostTest::TearDown();
    }

    Part& part() { return *part_; }
    tag_t table() const { return table_; }
    int fontCount() const {
        int count = 0;
        EXPECT_EQ(UF_UGFONT_ask_number_of_fonts(table_, &count), 0);
        return count;
    }
    std::string fontName(int index) const {
        char* name = nullptr;
        EXPECT_EQ(UF_UGFONT_ask_font_name(table_, index, &name), 0);
        // The name may come back null, which gives an empty string; UF_free is called in either
        // case.
        std::string text = name ? name : "";
        UF_free(name);
        return text;
    }
    int addFont(const char* name) const {
        // The -1 stays when the add fails.
        int index = -1;
        EXPECT_EQ(UF_UGFONT_add_font(table_, name, &index), 0);
        return index;
    }
    static UF_DRF_lettering_preferences_t lettering() {
        // The -9 fields stay visible if the ask does not fill in the struct.
        UF_DRF_lettering_preferences_t preferences{-9, -9, -9, -9};
        EXPECT_EQ(UF_DRF_ask_lettering_preferences(&preferences), 0);
        return preferences;
    }
    // Only the general font changes; the others keep the fonts set here.
    static void setOtherFonts() {
        // Going by expectOtherFontsKept, the dimension, appended and tolerance fonts get 2, 3 and
        // 4, and the general font gets 1, blockfont.
        const UF_DRF_lettering_preferences_t preferences{2, 3, 4, 1};
        ASSERT_EQ(UF_DRF_set_lettering_preferences(&preferences), 0);
    }
    static void expectOtherFontsKept(const UF_DRF_lettering_preferences_t& preferences) {
        EXPECT_EQ(preferences.dimension_font, 2);
        EXPECT_EQ(preferences.appended_font, 3);
        EXPECT_EQ(preferences.tolerance_font, 4);
    }

private:
    nxhost::testing::ScratchDir scratch_;
    Part* part_ = nullptr;
    tag_t table_ = NULL_TAG;
};

TEST_F(LetteringFontTest, AFontTheTableHasBecomesTheGeneralFont) {
    // Names are matched ignoring case. The general font becomes the font's 1-based table index,
    // for example "KANJI" gives 4, and the count stays at 4.
    setOtherFonts();
    const struct {
        const char* name;
        int index;
    } cases[] = {{"leroy", 3}, {"KANJI", 4}, {"BlockFont", 1}, {"ideas_ISO", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLetteringFont(c.name);
        const UF_DRF_lettering_preferences_t preferences = lettering();
        EXPECT_EQ(preferences.general_font, c.index);
        expectOtherFontsKept(preferences);
        EXPECT_EQ(fontCount(), kStandardFontCount) << "a font the table has is not added again";
    }
}

TEST_F(LetteringFontTest, AFontTheTableLacksIsAddedAndUsed) {
    setOtherFonts();
    // A name the table lacks is added as font 5, made the general font, and marks the part
    // modified.
    setLetteringFont("helios");
    EXPECT_EQ(fontCount(), kStandardFontCount + 1);
    EXPECT_EQ(fontName(kStandardFontCount + 1), "helios");
    EXPECT_EQ(lettering().general_font, kStandardFontCount + 1);
    expectOtherFontsKept(lettering());
    EXPECT_TRUE(part().IsModified());
}

TEST_F(LetteringFontTest, NoNameOrAnEmptyNameMeansTheChineseFont) {
    // A null name and an empty name both mean chinesef_fs. The first pass adds it as font 5, and
    // the second pass and the uppercase name find it, so the count stays at 5.
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(name ? "empty" : "null");
        setLetteringFont(name);
        EXPECT_EQ(fontCount(), kStandardFontCount + 1) << "added once, then found";
        EXPECT_EQ(fontName(kStandardFontCount + 1), "chinesef_fs");
        EXPECT_EQ(lettering().general_font, kStandardFontCount + 1);
    }
    setLetteringFont("CHINESEF_FS");
    EXPECT_EQ(fontCount(), kStandardFontCount + 1);
    EXPECT_EQ(lettering().general_font, kStandardFontCount + 1);
}

TEST_F(LetteringFontTest, WhenTheFontCannotBeAddedTheFallbackFontIsUsed) {
    // chinesef is added as font 5 to serve as the fallback. "nosuchfont" cannot be added, so the
    // general font becomes 5.
    const int fallback = addFont("chinesef");
    ASSERT_EQ(fallback, kStandardFontCount + 1);
    setLetteringFont("nosuchfont");
    EXPECT_EQ(lettering().general_font, fallback);

    setLetteringFont("blockfont");
    // Setting blockfont first lets the check tell whether the fallback was chosen again. With the
    // add failing once, the null name cannot get chinesef_fs, so it falls back to 5 and no font is
    // added.
    nxhost::injectFault("UF_UGFONT_add_font", nxhost::FaultKind::ErrorStatus, 91);
    setLetteringFont(nullptr);
    EXPECT_EQ(lettering().general_font, fallback) << "a failed add counts as a font that cannot be added";
    EXPECT_EQ(fontCount(), kStandardFontCount + 1);
}

TEST_F(LetteringFontTest, WithoutTheFontOrTheFallbackNothingChanges) {
    // This time the table has no chinesef fallback. An unaddable name, and then a failed add, both
    // leave the preferences and the four fonts as they were.
    setOtherFonts();
    const UF_DRF_lettering_preferences_t before = lettering();
    setLetteringFont("nosuchfont");
    nxhost::injectFault("UF_UGFONT_add_font", nxhost::FaultKind::ErrorStatus, 92);
    setLetteringFont("chinesef_fs");
    const UF_DRF_lettering_preferences_t after = lettering();
    EXPECT_EQ(after.general_font, before.general_font);
    expectOtherFontsKept(after);
    EXPECT_EQ(fontCount(), kStandardFontCount);
}

TEST_F(LetteringFontTest, AFailingHostCallLeavesThePreferencesAsTheyWere) {
    // Each armed call fails once while the tool would letter in leroy (3) or add helios.
    for (const char* call : {"UF_OBJ_cycle_objs_in_part", "UF_DRF_ask_lettering_preferences", "UF_DRF_set_lettering_preferences"}) {
        SCOPED_TRACE(call);
        nxhost::injectFault(call, nxhost::FaultKind::ErrorStatus, 93);
        setLetteringFont("leroy");
        EXPECT_EQ(lettering().general_font, 1);
    }
    // When the font table cannot be found, helios is not added and the saved part stays
    // unmodified.
    nxhost::injectFault("UF_OBJ_cycle_objs_in_part", nxhost::FaultKind::ErrorStatus, 94);
    setLetteringFont("helios");
    EXPECT_EQ(fontCount(), kStandardFontCount) << "without its font table the tool adds nothing";
    EXPECT_FALSE(part().IsModified());
}

TEST_F(LetteringFontTest, WithoutAWorkPartNothingHappens) {
    // With no work part the tool does nothing. The work part is restored before reading the
    // preferences, to show the general font is still 1.
    Session::GetSession()->Parts()->SetWork(nullptr);
    setLetteringFont("helios");
    EXPECT_EQ(fontCount(), kStandardFontCount);
    EXPECT_FALSE(part().IsModified());
    Session::GetSession()->Parts()->SetWork(&part());
    EXPECT_EQ(lettering().general_font, 1);
}

TEST_F(LetteringFontTest, FindFontIndexCountsFromOneIgnoresCaseAndFreesEveryName) {
    // chinesef_fs becomes font 5. The prefix "chinesef", a trailing blank, an empty name, a null
    // name and a tag that is not a font table all give -1.
    addFont("chinesef_fs");
    const struct {
        const char* name;
        int index;
    } cases[] = {{"blockfont", 1}, {"KANJI", 4}, {"ChineseF_FS", 5}, {"chinesef", -1}, {"", -1}, {nullptr, -1}, {"kanji ", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "null");
        EXPECT_EQ(findFontIndex(table(), c.name), c.index);
        // Checked after each lookup, so a name left unfreed on any path shows up in its own case.
        EXPECT_EQ(nxhost::outstandingAllocations(), 0u) << "every name asked is given back";
    }
    EXPECT_EQ(findFontIndex(part().Tag(), "blockfont"), -1) << "a tag that is no font table has no fonts";
}

TEST_F(LetteringFontTest, FindFontIndexSkipsANameTheHostCannotGive) {
    // The first name cannot be read: blockfont is then not found, later fonts still are.
    nxhost::injectFault("UF_UGFONT_ask_font_name", nxhost::FaultKind::ErrorStatus, 95);
    EXPECT_EQ(findFontIndex(table(), "blockfont"), -1);
    nxhost::injectFault("UF_UGFONT_ask_font_name", nxhost::FaultKind::ErrorStatus, 95);
    EXPECT_EQ(findFontIndex(table(), "leroy"), 3);
    nxhost::injectFault("UF_UGFONT_ask_number_of_fonts", nxhost::FaultKind::ErrorStatus, 96);
    EXPECT_EQ(findFontIndex(table(), "leroy"), -1);
    EXPECT_EQ(nxhost::outstandingAllocations(), 0u);
}

}  // namespace
