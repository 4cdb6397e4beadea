// File names are compared as the host's platform compares them, in existence checks as in folder
// scans: a name that differs from a file of the folder only in letter case names that file, so
// nothing new is written beside it.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "HostTest.hxx"
#include "NXOpen/FileNew.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "core/CaseFolding.hxx"
#include "core/FileNames.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf_cfi.h"

namespace {

namespace fs = std::filesystem;
using nxhost::testing::HostTest;
using nxhost::testing::hostRefusalOf;
using nxhost::testing::ScratchDir;

TEST_F(HostTest, ExistenceChecksIgnoreLetterCase) {
    ScratchDir scratch;
    nxhost::testing::writeFile(scratch.file("housing.prt"), "the user's housing");
    fs::create_symlink(scratch.file("nothing.prt"), scratch.file("gone.prt"));
    fs::create_symlink("loop.prt", scratch.file("loop.prt"));

    struct Case {
        const char* name;
        int missing;  // what UF_CFI_ask_file_exist answers
    };
    const Case cases[] = {
        {"housing.prt", 0},
        {"HOUSING.prt", 0},
        {"Housing.PRT", 0},
        {"housing2.prt", 1},
        {"hous.prt", 1},
        // A link to nothing names no file.
        {"GONE.prt", 1},
        // A link the system will not follow is there all the same: a reader says why it cannot read it.
        {"loop.prt", 0},
    };
    {
        nxhost::testing::UfSession uf;
        for (const Case& c : cases) {
            int missing = -1;
            EXPECT_EQ(UF_CFI_ask_file_exist(scratch.file(c.name).c_str(), &missing), 0) << c.name;
            EXPECT_EQ(missing, c.missing) << c.name;
        }
    }

    // A new part never takes such a name, nor that of a link the user made there.
    for (const char* name : {"HOUSING.prt", "Gone.PRT"}) {
        const std::string path = scratch.file(name);
        EXPECT_EQ(hostRefusalOf([&] { nxhost::createEmptyPartFile(path, 1); }),
                  "Cannot create part " + path + ": a file of that name exists already");
    }
    NXOpen::FileNew* fileNew = NXOpen::Session::GetSession()->Parts()->FileNew();
    fileNew->SetTemplateFileName(NXOpen::FileNew::kPlainMetricTemplate);
    fileNew->SetNewFileName(scratch.file("HOUSING.prt"));
    EXPECT_EQ(hostRefusalOf([&] { fileNew->Commit(); }), "The file " + scratch.file("HOUSING.prt") + " exists already");
    fileNew->Destroy();

    EXPECT_EQ(nxhost::testing::readFile(scratch.file("housing.prt")), "the user's housing");
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(scratch.path())) entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"gone.prt", "housing.prt", "loop.prt"})) << "nothing was written beside them";
}

// Every letter the platform folds counts, not only ASCII: its simple case folding, one character
// for one, as the file system keeps it. A name that is not UTF-8 folds its ASCII letters only.
TEST_F(HostTest, ExistenceChecksFoldEveryLetterWithACase) {
    struct Case {
        const char* onDisk;
        const char* asked;
        int missing;
    };
    const Case cases[] = {
        {"é.prt", "É.prt", 0},
        {"ÉCROU.prt", "écrou.prt", 0},
        {"σοφία.prt", "ΣΟΦΊΑ.prt", 0},
        {"σ.prt", "ς.prt", 0},       // the final form folds as the letter
        {"ж.prt", "Ж.prt", 0},
        {"straße.prt", "STRAẞE.prt", 0},
        {"k.prt", "\u212A.prt", 0},  // the Kelvin sign
        {"ǆ.prt", "ǅ.prt", 0},       // a title-case letter
        {"\xF0\x90\x90\xA8.prt", "\xF0\x90\x90\x80.prt", 0},  // Deseret, beyond the first plane
        // Only one-for-one foldings: "ß" would need two letters, and the dotted and dotless i
        // fold only under Turkish rules.
        {"ss.prt", "ß.prt", 1},
        {"i.prt", "İ.prt", 1},
        {"I.prt", "ı.prt", 1},
        {"e.prt", "é.prt", 1},
        // Latin-1 bytes, not UTF-8: É and é are different bytes, the ASCII letters still fold.
        {"\xC9.prt", "\xE9.prt", 1},
        {"\xC9X.prt", "\xC9x.PRT", 0},
    };
    nxhost::testing::UfSession uf;
    for (const Case& c : cases) {
        ScratchDir scratch;
        nxhost::testing::writeFile(scratch.file(c.onDisk), "the user's part");
        int missing = -1;
        EXPECT_EQ(UF_CFI_ask_file_exist(scratch.file(c.asked).c_str(), &missing), 0) << c.asked;
        EXPECT_EQ(missing, c.missing) << c.onDisk << " asked as " << c.asked;
        if (c.missing == 0) {
            const std::string path = scratch.file(c.asked);
            EXPECT_EQ(hostRefusalOf([&] { nxhost::createEmptyPartFile(path, 1); }),
                      "Cannot create part " + path + ": a file of that name exists already");
            EXPECT_EQ(nxhost::testing::readFile(scratch.file(c.onDisk)), "the user's part");
        }
    }
}

TEST(CaseFolding, EveryRunOfTheTableFoldsAsItSays) {
    // The runs are ordered and disjoint, or the lookup would miss some of them.
    for (std::size_t i = 1; i < nxhost::kCaseFoldingRunCount; ++i)
        EXPECT_LT(nxhost::kCaseFoldingRuns[i - 1].last, nxhost::kCaseFoldingRuns[i].first) << "run " << i;
    struct Case {
        char32_t character;
        char32_t folded;
    };
    const Case cases[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {U'a', U'a'}, {U'@', U'@'}, {U'[', U'['},
        {U'À', U'à'}, {U'×', U'×'},                // the sign between the capitals has no case
        {U'Ā', U'ā'}, {U'ā', U'ā'}, {U'Į', U'į'},  // every second letter of a run
        {U'ſ', U's'}, {U'µ', U'μ'}, {U'ϐ', U'β'}, {U'Ω', U'ω'},
        {U'Ꭰ', U'Ꭰ'}, {U'ꭰ', U'Ꭰ'},                // Cherokee folds to its capitals
        {U'\U0001E900', U'\U0001E922'}, {U'\U0001E921', U'\U0001E943'}, {U'\U0001E922', U'\U0001E922'},
        {U'İ', U'İ'}, {U'ß', U'ß'}, {U'中', U'中'}, {U'\U0010FFFF', U'\U0010FFFF'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<unsigned>(nxhost::foldCase(c.character)), static_cast<unsigned>(c.folded))
            << "U+" << std::hex << static_cast<unsigned>(c.character);
}

// The platform keeps these names for devices, with any extension and in any letter case: a part
// never takes one, and nothing is written.
TEST_F(HostTest, DeviceNamesAreNoPartNames) {
    struct Case {
        const char* name;
        bool device;
    };
    const Case cases[] = {
        {"con.prt", true}, {"CON.prt", true}, {"Prn.prt", true}, {"aux.prt", true}, {"nul.prt", true},
        {"com1.prt", true}, {"COM9.prt", true}, {"lpt1.prt", true}, {"Lpt9.prt", true},
        {"nul", true}, {"aux.tar.prt", true}, {"con.", true},
        {"com0.prt", false}, {"com10.prt", false}, {"coma.prt", false}, {"lpt.prt", false}, {"console.prt", false},
        {"con_housing.prt", false}, {"mycon.prt", false}, {"nul1.prt", false}, {"housing.con", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(nxhost::isReservedDeviceName(c.name), c.device) << c.name;

    ScratchDir scratch;
    for (const char* name : {"con.prt", "LPT1.prt", "Com3.old.prt"}) {
        const std::string path = scratch.file(name);
        EXPECT_EQ(hostRefusalOf([&] { nxhost::createEmptyPartFile(path, 1, true); }),
                  "Cannot create part " + path + ": the platform keeps the name " + name + " for a device");
    }
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
