// The work part's lettering preferences: fonts of its font table by index, read and written
// whole, refused indices change nothing, saved with the part and shown by `nxhost info`.
#include <string>

#include "DraftingParts.hxx"
#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_drf.h"
#include "uf/uf_obj.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ugfont.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::UfSession;
using nxhost::testing::writeFile;

// Two preference sets match when all four font indices match.
bool same(const UF_DRF_lettering_preferences_t& a, const UF_DRF_lettering_preferences_t& b) {
    return a.dimension_font == b.dimension_font && a.appended_font == b.appended_font &&
           a.tolerance_font == b.tolerance_font && a.general_font == b.general_font;
}

// Every field starts at -9, so a field the ask leaves unfilled shows up as -9; EXPECT rather than
// ASSERT lets the helper return a value.
UF_DRF_lettering_preferences_t lettering() {
    UF_DRF_lettering_preferences_t preferences{-9, -9, -9, -9};
    EXPECT_EQ(UF_DRF_ask_lettering_preferences(&preferences), 0);
    return preferences;
}

class LetteringPreferencesTest : public HostTest {
protected:
    Part& newPart(const std::string& name = "drawing.prt") {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), BasePart::UnitsMillimeters);
    }
    std::string path(const std::string& name) const { return scratch_.file(name); }
    // Adds a font to the part's table and gives its index.
    static int addFont(const Part& part, const char* name) {
        // The part's font table is the first object of font-table type found by cycling the part
        // from NULL_TAG.
        tag_t table = NULL_TAG;
        EXPECT_EQ(UF_OBJ_cycle_objs_in_part(part.Tag(), UF_font_table_type, &table), 0);
        int index = -1;
        // Receives the new font's index; a new part's table holds four fonts, so the first font
        // added gets 5.
        EXPECT_EQ(UF_UGFONT_add_font(table, name, &index), 0);
        return index;
    }

private:
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(LetteringPreferencesTest, ANewPartLettersEveryTextInTheFirstFont) {
    UfSession uf;
    newPart();
    // All four kinds of text, dimension, appended, tolerance and general, start on index 1.
    EXPECT_TRUE(same(lettering(), UF_DRF_lettering_preferences_t{1, 1, 1, 1}));
}

TEST_F(LetteringPreferencesTest, PreferencesWrittenAreReadBackSavedAndShown) {
    const std::string file = path("lettered.prt");
    const UF_DRF_lettering_preferences_t written{1, 2, 3, 5};
    {
        UfSession uf;
        Part& part = newPart("lettered.prt");
        // Saving right after adding the font clears the modified flag, so the lettering write
        // alone is what sets it again.
        ASSERT_EQ(addFont(part, "chinesef_fs"), 5);
        part.Save();
        EXPECT_FALSE(part.IsModified());
        // The set call takes no part; it acts on the work part, here the new part.
        ASSERT_EQ(UF_DRF_set_lettering_preferences(&written), 0);
        EXPECT_TRUE(same(lettering(), written));
        EXPECT_TRUE(part.IsModified());
        part.Save();
        Session::GetSession()->Parts()->Close(&part);
    }
    // The reopened part is the work part the asks read; describePart names each index together
    // with its font from the table.
    Part& part = nxhost::testing::openWorkPart(file);
    UfSession uf;
    EXPECT_TRUE(same(lettering(), written));
    const std::string info = nxhost::describePart(part);
    EXPECT_NE(info.find("lettering fonts: dimension 1 blockfont, appended 2 ideas_iso, tolerance 3 leroy, general 5 chinesef_fs\n"),
              std::string::npos)
        << info;
}

TEST_F(LetteringPreferencesTest, AFontIndexOutsideTheTableChangesNothing) {
    UfSession uf;
    Part& part = newPart();
    const UF_DRF_lettering_preferences_t before{1, 2, 3, 4};
    ASSERT_EQ(UF_DRF_set_lettering_preferences(&before), 0);
    part.Save();
    // Any single field below 1 or beyond the four-font table is refused, and all four stay as
    // before.
    const UF_DRF_lettering_preferences_t refused[] = {{0, 1, 1, 1}, {1, 5, 1, 1}, {1, 1, -1, 1}, {1, 1, 1, 5}, {9, 9, 9, 9}};
    for (const auto& preferences : refused) {
        SCOPED_TRACE(::testing::Message() << preferences.dimension_font << preferences.appended_font << preferences.tolerance_font
                                          << preferences.general_font);
        EXPECT_EQ(UF_DRF_set_lettering_preferences(&preferences), UF_DRF_err_invalid_preference);
        EXPECT_TRUE(same(lettering(), before));
    }
    // Refused writes after the save leave the part unmodified.
    EXPECT_FALSE(part.IsModified());
    // Once the table has a fifth font, index 5 is a font.
    ASSERT_EQ(addFont(part, "chinesef"), 5);
    const UF_DRF_lettering_preferences_t fifth{1, 1, 1, 5};
    EXPECT_EQ(UF_DRF_set_lettering_preferences(&fifth), 0);
    EXPECT_TRUE(same(lettering(), fifth));
}

TEST_F(LetteringPreferencesTest, TheCallsNeedAWorkPartAnArgumentAndUfInitialize) {
    UF_DRF_lettering_preferences_t preferences{1, 1, 1, 1};
    // With no UfSession the call reports not initialized; with a session but no part, no work
    // part; the null-argument checks need a part to exist first.
    EXPECT_EQ(UF_DRF_ask_lettering_preferences(&preferences), UF_err_program_not_initialized);
    UfSession uf;
    EXPECT_EQ(UF_DRF_ask_lettering_preferences(&preferences), UF_DRF_err_no_work_part);
    EXPECT_EQ(UF_DRF_set_lettering_preferences(&preferences), UF_DRF_err_no_work_part);
    newPart();
    EXPECT_EQ(UF_DRF_ask_lettering_preferences(nullptr), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_DRF_set_lettering_preferences(nullptr), UF_err_bad_parameter_number_1);
}

TEST_F(LetteringPreferencesTest, ArmedFaultsFailTheCallsAndChangeNothing) {
    UfSession uf;
    newPart();
    // The injected 81 is returned by the set and the lettering stays on index 1; 82 is likewise
    // returned by the next ask.
    nxhost::injectFault("UF_DRF_set_lettering_preferences", nxhost::FaultKind::ErrorStatus, 81);
    const UF_DRF_lettering_preferences_t changed{2, 2, 2, 2};
    EXPECT_EQ(UF_DRF_set_lettering_preferences(&changed), 81);
    EXPECT_TRUE(same(lettering(), UF_DRF_lettering_preferences_t{1, 1, 1, 1}));
    nxhost::injectFault("UF_DRF_ask_lettering_preferences", nxhost::FaultKind::ErrorStatus, 82);
    UF_DRF_lettering_preferences_t read{};
    EXPECT_EQ(UF_DRF_ask_lettering_preferences(&read), 82);
}

TEST_F(LetteringPreferencesTest, PartFilesWithBadLetteringAreRefusedWithAReason) {
    // Opens a part file's JSON up to the drafting section; the good file below appends its section
    // and the three closing braces to it.
    const std::string head = R"({"format":"nxhost-part","version":1,"units":"millimeters","sections":{"drafting":)";
    // Each drafting section is paired with the reason its load must give.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"lettering":{"general":5}})", "general lettering font 5 is not in the part's font table of 4 fonts"},
        {R"({"lettering":{"general":0}})", "\"general\" is not a font index"},
        {R"({"lettering":{"general":1.5}})", "\"general\" is not a whole number"},
        {R"({"lettering":{"notes":1}})", "unknown field \"notes\""},
        {R"({"lettering":[1,1,1,1]})", "lettering: not an object"},
    };
    for (const auto& [section, reason] : cases) nxhost::testing::expectDraftingSectionRefused(path("bad.prt"), section, reason);
    // The same index is a font once the file's table lists a fifth one.
    writeFile(path("good.prt"),
              head + R"({"fonts":["blockfont","ideas_iso","leroy","kanji","chinesef_fs"],"lettering":{"general":5}}}})");
    // Opening the file makes it the work part, so the ask reads its lettering.
    nxhost::testing::openWorkPart(path("good.prt"));
    UfSession uf;
    EXPECT_EQ(lettering().general_font, 5);
}

}  // namespace
