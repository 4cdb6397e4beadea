// Where a workbook's bookkeeping is easiest to get wrong: the sheet's last row and column, the active
// sheet after the active one goes, the file format's password hash, and a package that cannot be
// finished on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "FileConditions.hxx"
#include "TempInstall.hxx"
#include "xlsx/CellAddress.hxx"
#include "xlsx/Error.hxx"
#include "xlsx/Package.hxx"
#include "xlsx/Workbook.hxx"
#include "xlsx/Worksheet.hxx"

namespace {

using nxhost::testing::ScratchDir;

TEST(SheetBounds, TheLastRowAndColumnAreOnTheSheetAndOnePastThemIsNot) {
    EXPECT_TRUE(xlsx::isOnSheet({xlsx::kMaxRows, xlsx::kMaxColumns}));
    EXPECT_TRUE(xlsx::isOnSheet({1, 1}));
    EXPECT_FALSE(xlsx::isOnSheet({xlsx::kMaxRows + 1, 1}));
    EXPECT_FALSE(xlsx::isOnSheet({1, xlsx::kMaxColumns + 1}));
    EXPECT_FALSE(xlsx::isOnSheet({0, 1}));
    EXPECT_FALSE(xlsx::isOnSheet({1, 0}));

    // A value in the very last cell is written and read back.
    ScratchDir scratch;
    xlsx::Workbook book = xlsx::Workbook::blank();
    book.sheets().front()->setValue({xlsx::kMaxRows, xlsx::kMaxColumns}, xlsx::CellValue::ofText("corner"));
    book.writeFile(scratch.file("corner.xlsx"));
    const xlsx::Workbook again = xlsx::Workbook::readFile(scratch.file("corner.xlsx"));
    EXPECT_EQ(again.sheets().front()->value({xlsx::kMaxRows, xlsx::kMaxColumns}), xlsx::CellValue::ofText("corner"));
}

TEST(SheetOrder, RemovingTheActiveSheetActivatesItsRightNeighbourOrElseTheLastSheet) {
    struct Case {
        int active;
        std::size_t removed;
        const char* nowActive;
    };
    const Case cases[] = {
        {1, 1, "C"},  // the middle one: its right neighbour
        {0, 0, "B"},  // the first one: its right neighbour
        {2, 2, "B"},  // the last one: the new last
        {2, 0, "C"},  // one before the active one: the same sheet stays active
        {0, 2, "A"},  // one after it: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " active, " + std::to_string(c.removed) + " removed");
        xlsx::Workbook book = xlsx::Workbook::blank();
        book.removeSheet(0);
        for (const char* name : {"A", "B", "C"}) book.insertSheet(book.sheets().size(), std::make_shared<xlsx::Worksheet>(name));
        book.setActiveSheet(c.active);
        book.removeSheet(c.removed);
        ASSERT_GE(book.activeSheet(), 0);
        ASSERT_LT(book.activeSheet(), static_cast<int>(book.sheets().size()));
        EXPECT_EQ(book.sheets()[static_cast<std::size_t>(book.activeSheet())]->name(), c.nowActive);
    }
}

// The values the file format's legacy sheet-protection hash gives, as other spreadsheet programs
// compute them: a hash of our own making would lock the sheet for every other program.
TEST(SheetProtection, TheLegacyPasswordHashIsTheFileFormats) {
    EXPECT_EQ(xlsx::legacyPasswordHash("test"), "CBEB");
    EXPECT_EQ(xlsx::legacyPasswordHash("password"), "83AF");
    EXPECT_EQ(xlsx::legacyPasswordHash("739"), "CF22");
}

// The archive is written at its close; a close that fails (here the disk takes no more) is the
// write's own failure, and the workbook that was there stays as it was.
TEST(PackageFile, AFailedCloseOfTheArchiveIsAnErrorAndTheOldWorkbookStaysWhole) {
    ScratchDir scratch;
    const std::string path = scratch.file("book.xlsx");
    xlsx::Workbook::blank().writeFile(path);
    const std::string before = nxhost::testing::readFile(path);

    xlsx::Workbook big = xlsx::Workbook::blank();
    for (int row = 1; row <= 2000; ++row)
        big.sheets().front()->setValue({row, 1}, xlsx::CellValue::ofText("row " + std::to_string(row * 7919)));
    std::string why;
    {
        nxhost::testing::ScopedFileSizeLimit limit(before.size() + 100);
        try {
            big.writeFile(path);
        } catch (const xlsx::Error& e) {
            why = e.what();
        }
    }
    EXPECT_EQ(why.rfind("cannot write " + path + ": ", 0), 0u) << why;
    EXPECT_EQ(why.find("could not be replaced"), std::string::npos) << "the close's own failure is named: " << why;
    EXPECT_EQ(nxhost::testing::readFile(path), before);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"book.xlsx"}) << "nothing is left behind";
}

}  // namespace
