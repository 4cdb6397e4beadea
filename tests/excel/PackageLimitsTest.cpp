// Workbook packages from outside: a package is refused before it is read when its parts would hold
// more than a workbook may, or when it has more entries than one may; a package is held once; the
// writer declares its own namespace prefixes, whatever the template chose.
#include <gtest/gtest.h>

#include <string>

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
    EXPECT_NE(workbook.find("xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""), std::string::npos)
        << workbook;
    EXPECT_NE(workbook.find(" r:id=\"rId"), std::string::npos) << workbook;
    // What was written reads again.
    EXPECT_NO_THROW(xlsx::Workbook::read(written));
}

}  // namespace
