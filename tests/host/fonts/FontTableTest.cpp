// A part's font table through the procedural interface: the standard fonts of a new part, adding
// installed fonts, refusals, fault points, saving with the part and `nxhost info`.
#include <string>
#include <vector>

#include "DraftingParts.hxx"
#include "HostTest.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ugfont.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::UfSession;

// The fonts a new part's table holds, in index order from one; later lists in these tests extend
// this one by appending.
const std::vector<std::string> kStandardFonts = {"blockfont", "ideas_iso", "leroy", "kanji"};

class FontTableTest : public HostTest {
protected:
    // Creates a millimetre part file in the scratch directory and makes it the displayed part; a
    // second name gives a second, separate part in the same session.
    Part& newPart(const std::string& name = "drawing.prt") {
        return *Session::GetSession()->Parts()->NewDisplay(scratch_.file(name), BasePart::UnitsMillimeters);
    }
    std::string path(const std::string& name) const { return scratch_.file(name); }

    // Cycling from NULL_TAG finds the part's first font table; a nonzero status fails the calling
    // test, and the tag is then whatever the call left, NULL_TAG if nothing was written.
    static tag_t fontTableOf(const Part& part) {
        tag_t table = NULL_TAG;
        EXPECT_EQ(UF_OBJ_cycle_objs_in_part(part.Tag(), UF_font_table_type, &table), 0);
        return table;
    }
    // Every name of the table, each given back as the host asks.
    static std::vector<std::string> fontNames(tag_t table) {
        // Indexes run from 1 to the count because the table counts from one; a name that comes
        // back null is skipped, so a failed ask shows up as a shorter list, and each returned
        // string is copied before UF_free releases it.
        int count = 0;
        EXPECT_EQ(UF_UGFONT_ask_number_of_fonts(table, &count), 0);
        std::vector<std::string> names;
        for (int index = 1; index <= count; ++index) {
            char* name = nullptr;
            EXPECT_EQ(UF_UGFONT_ask_font_name(table, index, &name), 0) << index;
            if (name == nullptr) continue;
            names.emplace_back(name);
            UF_free(name);
        }
        return names;
    }

private:
    // Every file name the fixture hands out is resolved inside this directory.
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(FontTableTest, ANewPartHasOneFontTableWithTheStandardFontsFromIndexOne) {
    UfSession uf;
    Part& part = newPart();
    const tag_t table = fontTableOf(part);
    ASSERT_NE(table, NULL_TAG);
    // subtype starts at -1, so an expected 0 shows that the call wrote it.
    int type = 0, subtype = -1;
    ASSERT_EQ(UF_OBJ_ask_type_and_subtype(table, &type, &subtype), 0);
    EXPECT_EQ(type, UF_font_table_type);
    EXPECT_EQ(subtype, 0);
    // Cycling on from the table itself must end the walk with NULL_TAG, which shows there is no
    // second table.
    tag_t next = table;
    ASSERT_EQ(UF_OBJ_cycle_objs_in_part(part.Tag(), UF_font_table_type, &next), 0);
    EXPECT_EQ(next, NULL_TAG) << "a part has one font table";

    EXPECT_EQ(fontNames(table), kStandardFonts);
    // Index 0 and -1 lie below the first font and 5 is one past the four standard ones; name is
    // preset to a non-null pointer so the check shows that a refused call clears it.
    for (int index : {0, -1, 5}) {
        char* name = reinterpret_cast<char*>(&type);
        EXPECT_EQ(UF_UGFONT_ask_font_name(table, index, &name), UF_UGFONT_err_bad_index) << index;
        EXPECT_EQ(name, nullptr) << index;
    }
    EXPECT_NE(fontTableOf(newPart("other.prt")), table) << "each part has its own table";
}

TEST_F(FontTableTest, AddingAFontGivesItTheNextIndexAndAddsItOnce) {
    UfSession uf;
    Part& part = newPart();
    // Saving first clears the modified flag, so the final IsModified check shows that the adds
    // themselves marked the part.
    part.Save();
    const tag_t table = fontTableOf(part);
    const struct {
        const char* name;
        int index;
    } cases[] = {{"chinesef_fs", 5}, {"CHINESEF_FS", 5}, {"blockfont", 1}, {"Leroy", 3}, {"chinesef", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int index = 0;
        ASSERT_EQ(UF_UGFONT_add_font(table, c.name, &index), 0);
        EXPECT_EQ(index, c.index);
    }
    std::vector<std::string> expected = kStandardFonts;
    // Only the two distinct names are appended, in the order first added and with the spelling
    // given first.
    expected.insert(expected.end(), {"chinesef_fs", "chinesef"});
    EXPECT_EQ(fontNames(table), expected);
    EXPECT_TRUE(part.IsModified());
}

TEST_F(FontTableTest, FontsTheHostDoesNotHaveAreRefusedAndChangeNothing) {
    UfSession uf;
    Part& part = newPart();
    // Saved first, so an unmodified part at the end shows that the refusals changed nothing.
    part.Save();
    const tag_t table = fontTableOf(part);
    // Names are matched whole: a leading or trailing space, a shortened installed name and the
    // empty name are all unknown.
    for (const char* name : {"nosuchfont", "", "chinesef_fs ", " chinesef", "chinesef_f"}) {
        SCOPED_TRACE(name);
        // Preset to 7 so that the expected -1 shows the call wrote it even when refusing.
        int index = 7;
        EXPECT_EQ(UF_UGFONT_add_font(table, name, &index), UF_UGFONT_err_unknown_font);
        EXPECT_EQ(index, -1);
    }
    int index = 7;
    // A null name is refused as parameter two and still sets the index to -1; a null index pointer
    // is refused as parameter three.
    EXPECT_EQ(UF_UGFONT_add_font(table, nullptr, &index), UF_err_bad_parameter_number_2);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(UF_UGFONT_add_font(table, "chinesef", nullptr), UF_err_bad_parameter_number_3);
    EXPECT_EQ(fontNames(table), kStandardFonts);
    EXPECT_FALSE(part.IsModified());
}

TEST_F(FontTableTest, CallsRefuseTagsThatAreNoFontTableAndNeedUfInitialize) {
    Part& part = newPart();
    int count = 0;
    char* name = nullptr;
    int index = 0;
    // This call runs before any UfSession exists, so not being initialized is reported ahead of
    // the bad NULL_TAG.
    EXPECT_EQ(UF_UGFONT_ask_number_of_fonts(NULL_TAG, &count), UF_err_program_not_initialized);
    UfSession uf;
    const tag_t table = fontTableOf(part);
    // A part tag names a live object that is not a font table, so it is refused as parameter one
    // rather than as a bad tag.
    EXPECT_EQ(UF_UGFONT_ask_number_of_fonts(part.Tag(), &count), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_UGFONT_ask_font_name(part.Tag(), 1, &name), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_UGFONT_add_font(part.Tag(), "chinesef", &index), UF_err_bad_parameter_number_1);
    EXPECT_EQ(UF_UGFONT_ask_number_of_fonts(table, nullptr), UF_err_bad_parameter_number_2);
    EXPECT_EQ(UF_UGFONT_ask_font_name(table, 1, nullptr), UF_err_bad_parameter_number_3);
    // Closing the part ends its table; afterwards the same tag is a bad tag and the name output
    // stays null.
    Session::GetSession()->Parts()->Close(&part);
    EXPECT_EQ(UF_UGFONT_ask_number_of_fonts(table, &count), UF_err_bad_tag) << "the table died with its part";
    EXPECT_EQ(UF_UGFONT_ask_font_name(table, 1, &name), UF_err_bad_tag);
    EXPECT_EQ(name, nullptr);
}

TEST_F(FontTableTest, ArmedFaultsFailTheCallsWithoutChangeOrAllocation) {
    UfSession uf;
    Part& part = newPart();
    const tag_t table = fontTableOf(part);
    // Each armed call returns the given status unchanged; the closing fontNames calls the same
    // functions again, so each fault is expected to fire once and the failed add to leave the
    // table as it was.
    nxhost::injectFault("UF_UGFONT_add_font", nxhost::FaultKind::ErrorStatus, 71);
    int index = 0;
    EXPECT_EQ(UF_UGFONT_add_font(table, "chinesef_fs", &index), 71);
    nxhost::injectFault("UF_UGFONT_ask_number_of_fonts", nxhost::FaultKind::ErrorStatus, 72);
    int count = 0;
    EXPECT_EQ(UF_UGFONT_ask_number_of_fonts(table, &count), 72);
    nxhost::injectFault("UF_UGFONT_ask_font_name", nxhost::FaultKind::ErrorStatus, 73);
    char* name = nullptr;
    EXPECT_EQ(UF_UGFONT_ask_font_name(table, 1, &name), 73);
    // A failed ask leaves the name output null, so the caller has nothing to free.
    EXPECT_EQ(name, nullptr);
    nxhost::injectFault("UF_OBJ_cycle_objs_in_part", nxhost::FaultKind::ErrorStatus, 74);
    tag_t found = NULL_TAG;
    EXPECT_EQ(UF_OBJ_cycle_objs_in_part(part.Tag(), UF_font_table_type, &found), 74);
    EXPECT_EQ(fontNames(table), kStandardFonts);
}

TEST_F(FontTableTest, AddedFontsAreSavedWithThePartAndShownByInfo) {
    const std::string file = path("fonts.prt");
    {
        UfSession uf;
        Part& part = newPart("fonts.prt");
        int index = 0;
        ASSERT_EQ(UF_UGFONT_add_font(fontTableOf(part), "chinesef_fs", &index), 0);
        part.Save();
        Session::GetSession()->Parts()->Close(&part);
    }
    // The part is reopened from the saved file, and its table must list the added font after the
    // four standard ones.
    Part& part = nxhost::testing::openWorkPart(file);
    UfSession uf;
    std::vector<std::string> expected = kStandardFonts;
    expected.push_back("chinesef_fs");
    EXPECT_EQ(fontNames(fontTableOf(part)), expected);
    const std::string info = nxhost::describePart(part);
    // describePart lists the fonts on one line as index and name pairs, separated by commas and in
    // index order.
    EXPECT_NE(info.find("fonts: 1 blockfont, 2 ideas_iso, 3 leroy, 4 kanji, 5 chinesef_fs\n"), std::string::npos) << info;

    // Saving the reloaded, unchanged part must write the very same bytes, so the font list
    // survives a load and save without reordering.
    const std::string before = readFile(file);
    part.Save();
    EXPECT_EQ(readFile(file), before) << "loading and saving again gives the same file";
}

TEST_F(FontTableTest, APartWithOnlyTheStandardFontsSavesNoFontList) {
    UfSession uf;
    Part& part = newPart("plain.prt");
    EXPECT_EQ(fontNames(fontTableOf(part)).size(), kStandardFonts.size());
    part.Save();
    // A font list is written only when fonts were added; the saved file must not contain the word
    // "fonts" anywhere.
    EXPECT_EQ(readFile(path("plain.prt")).find("fonts"), std::string::npos) << readFile(path("plain.prt"));
}

TEST_F(FontTableTest, PartFilesWithBadFontListsAreRefusedWithAReason) {
    // Each case pairs a section with text the refusal must contain: a non-list, a non-text entry,
    // unknown names including one spelled in capitals, a duplicate, standard fonts out of order,
    // and a list shorter than the standard four.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"fonts":"blockfont"})", "fonts: not a list"},
        {R"({"fonts":["blockfont","ideas_iso","leroy","kanji",5]})", "not a text"},
        {R"({"fonts":["blockfont","ideas_iso","leroy","kanji","nosuchfont"]})", "no font \"nosuchfont\""},
        {R"({"fonts":["blockfont","ideas_iso","leroy","kanji","CHINESEF"]})", "no font \"CHINESEF\""},
        {R"({"fonts":["blockfont","ideas_iso","leroy","kanji","chinesef","chinesef"]})", "listed twice"},
        {R"({"fonts":["chinesef","blockfont","ideas_iso","leroy","kanji"]})", "does not start with the standard fonts"},
        {R"({"fonts":["blockfont"]})", "does not start with the standard fonts"},
    };
    // The same file name, bad.prt, is reused for every case.
    for (const auto& [section, reason] : cases) nxhost::testing::expectDraftingSectionRefused(path("bad.prt"), section, reason);
}

}  // namespace
