// Workbook packages from outside: a package is refused before it is read when its parts would hold
// more than a workbook may, or when it has more entries than one may; a package is held once; the
// writer declares its own namespace prefixes, whatever the template chose.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ExcelTestSupport.hxx"
#include "TempInstall.hxx"
#include "xlsx/Error.hxx"
#include "xlsx/Package.hxx"
#include "xlsx/Workbook.hxx"

namespace {

using nxhost::testing::ScratchDir;

const std::string kRegressions = ZENTRIK_FUZZ_REGRESSIONS_DIR "/xlsx_package/";

std::string refusalOf(const std::string& path) {
    try {
        xlsx::Workbook::readFile(path);
        return {};
    } catch (const xlsx::Error& e) {
        return e.what();
    }
}

TEST(PackageLimits, PackagesBeyondTheLimitsAreRefusedBeforeTheyAreRead) {
    ScratchDir scratch;
    xlsx::Package many;
    for (int i = 0; i <= 10000; ++i) many.set("xl/media/p" + std::to_string(i) + ".bin", "");
    many.writeFile(scratch.file("many.xlsx"));

    const struct {
        std::string path;
        std::string refusal;
    } cases[] = {
        // 0.8 MB of zip declaring two parts of 400 MB each.
        {kRegressions + "expanding_template.xlsx",
         "the parts of " + kRegressions + "expanding_template.xlsx hold more than the 512 MB a workbook package may hold"},
        // A part declaring 150 MB that its data does not hold.
        {kRegressions + "declared_size_beyond_data.xlsx",
         "cannot read the part xl/worksheets/sheet2.xml of " + kRegressions + "declared_size_beyond_data.xlsx: the package is damaged"},
        {scratch.file("many.xlsx"), scratch.file("many.xlsx") + " has 10001 entries, more than the 10000 a workbook package may have"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusalOf(c.path), c.refusal);
}

TEST(PackageLimits, TheWriterUsesItsOwnPrefixForRelationships) {
    // The template declares the relationships namespace as xmlns:2, which is no name.
    const xlsx::Package written = xlsx::Workbook::readFile(kRegressions + "accepted-digit_prefix.xlsx").write();
    const std::string workbook = written.part("xl/workbook.xml");
    EXPECT_EQ(workbook.find(" 2:id="), std::string::npos) << workbook;
    EXPECT_EQ(workbook.find("xmlns:2="), std::string::npos) << "a declaration of no name is left out: " << workbook;
    EXPECT_NE(workbook.find("xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""), std::string::npos)
        << workbook;
    EXPECT_NE(workbook.find(" r:id=\"rId"), std::string::npos) << workbook;
    // What was written reads again, here and in a namespace-aware reader of another make.
    EXPECT_NO_THROW(xlsx::Workbook::read(written));
    ScratchDir scratch;
    written.writeFile(scratch.file("written.xlsx"));
    const std::optional<std::string> refusal = excel_test::openpyxlRefusal(scratch.file("written.xlsx"));
    if (!refusal) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    EXPECT_EQ(*refusal, "");
}

// A row or column format passes its cell format on to the cells written into it: one naming a cell
// format the workbook lacks would make every such cell unreadable, so the template is refused.
TEST(PackageLimits, RowAndColumnFormatsNamingNoCellFormatAreRefused) {
    EXPECT_EQ(refusalOf(kRegressions + "column_style_beyond_formats.xlsx"),
              kRegressions + "column_style_beyond_formats.xlsx: the format of columns A:A of the sheet PMIInformation names a cell format the workbook does not have");

    ScratchDir scratch;
    const std::string shipped = nxhost::testing::shippedInstallDir() + "/Data/MBD_PMIInformation.xlsx";
    const struct {
        const char* row;
        std::string refusal;  // after the file's name; empty: accepted
    } cases[] = {
        {R"(<row r="7" s="9" customFormat="1"/>)", "the format of row 7 of the sheet PMIInformation names a cell format the workbook does not have"},
        {R"(<row r="7" s="1e300" customFormat="1"/>)", "the format of row 7 of the sheet PMIInformation names a cell format the workbook does not have"},
        {R"(<row r="7" s="-1" customFormat="1"/>)", "the format of row 7 of the sheet PMIInformation names a cell format the workbook does not have"},
        {R"(<row r="7" s="9"/>)", ""},  // without customFormat the row gives its cells no format
        {R"(<row r="7" s="1" customFormat="1"/>)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        xlsx::Package package = xlsx::Package::readFile(shipped);
        std::string sheet = package.part("xl/worksheets/sheet1.xml");
        sheet.replace(sheet.find("</sheetData>"), 0, c.row);
        package.set("xl/worksheets/sheet1.xml", sheet);
        package.writeFile(scratch.file("row.xlsx"));
        EXPECT_EQ(refusalOf(scratch.file("row.xlsx")), c.refusal.empty() ? "" : scratch.file("row.xlsx") + ": " + c.refusal);
    }
}

}  // namespace
