// The spreadsheet package reader and writer that the Excel stand-in and the template tool share.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>

#include "ExcelTestSupport.hxx"
#include "PmiTemplate.hxx"
#include "TempInstall.hxx"
#include "xlsx/CellAddress.hxx"
#include "xlsx/Error.hxx"
#include "xlsx/Package.hxx"

namespace {

using excel_test::cellText;
using nxhost::testing::ScratchDir;

TEST(CellAddress, ParsesAndFormatsA1Notation) {
    struct Case {
        const char* text;
        bool valid;
        int row;
        int column;
    };
    // Column letters count in base 26 without a zero: XFD is 24·676 + 6·26 + 4 = 16384, the last
    // column, and 1048576 is the last row, so XFE1 and A1048577 fall off the sheet; a leading
    // zero, a missing part, a leading colon and a trailing blank are refused too.
    const Case cases[] = {
        {"A1", true, 1, 1},      {"b3", true, 3, 2},         {"$C$7", true, 7, 3},   {"Z9", true, 9, 26},
        {"AA10", true, 10, 27},  {"XFD1048576", true, 1048576, 16384},
        {"XFE1", false, 0, 0},   {"A1048577", false, 0, 0},  {"A0", false, 0, 0},    {"A01", false, 0, 0},
        {"1A", false, 0, 0},     {"", false, 0, 0},          {"A", false, 0, 0},     {":B3", false, 0, 0},
        {"A1 ", false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<xlsx::CellAddress> address = xlsx::parseCellAddress(c.text);
        // ASSERT returns from the whole test at the first wrong verdict, so an empty optional is
        // never dereferenced below.
        ASSERT_EQ(address.has_value(), c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_EQ(address->row, c.row) << c.text;
        EXPECT_EQ(address->column, c.column) << c.text;
    }
    EXPECT_EQ(xlsx::formatCellAddress({1048576, 16384}), "XFD1048576");
    // 703 is 26·26 + 26 + 1, the first column that needs three letters.
    EXPECT_EQ(xlsx::columnName(703), "AAA");

    // A range given bottom-right corner first is stored corner-ordered, so it formats as A1:C5.
    const std::optional<xlsx::CellRange> range = xlsx::parseCellRange("C5:A1");
    ASSERT_TRUE(range);
    EXPECT_EQ(xlsx::formatCellRange(*range), "A1:C5");
    // A range with an empty half is refused, on either side of the colon.
    EXPECT_FALSE(xlsx::parseCellRange(":B3"));
    EXPECT_FALSE(xlsx::parseCellRange("A1:"));
}

// Fixture whose roundTrip writes a workbook to one fixed file in its scratch folder and reads it
// back, so each call overwrites what the previous call wrote.
class WorkbookFile : public ::testing::Test {
protected:
    xlsx::Workbook roundTrip(const xlsx::Workbook& book) {
        const std::string path = scratch_.file("round-trip.xlsx");
        book.writeFile(path);
        return xlsx::Workbook::readFile(path);
    }
    ScratchDir scratch_;
};

TEST_F(WorkbookFile, CellValuesComeBackAsWritten) {
    xlsx::Workbook book = xlsx::Workbook::blank();
    xlsx::Worksheet& sheet = *book.sheets().front();
    // Texts that test the writer's escaping: XML's special characters, blanks at the ends or
    // alone, control characters, literal texts shaped like _xHHHH_ escapes, the noncharacters
    // U+FFFF and U+FFFE, and a four-byte UTF-8 character.
    const std::vector<std::string> texts = {
        "序号",          "001",        "a & b < c > d \"e\"", "  leading and trailing  ",
        "   ",           "line\nbreak", "tab\there",           "bell\x07" "char",
        "_x0041_ stays", "carriage\rreturn",   "U+FFFF \xEF\xBF\xBF", "\xEF\xBF\xBE",
        "_xFFFF_ typed", "_xD800_",            "\xF0\x9F\x98\x80",
    };
    // Texts go down column A, one per row from row 1; column B holds a number, a tiny negative
    // number and a boolean in rows 1 to 3.
    for (std::size_t i = 0; i < texts.size(); ++i) sheet.setValue({static_cast<int>(i) + 1, 1}, xlsx::CellValue::ofText(texts[i]));
    sheet.setValue({1, 2}, xlsx::CellValue::ofNumber(2.5));
    sheet.setValue({2, 2}, xlsx::CellValue::ofNumber(-1e-7));
    sheet.setValue({3, 2}, xlsx::CellValue::ofBoolean(true));

    const xlsx::Workbook back = roundTrip(book);
    const xlsx::Worksheet& read = *back.sheets().front();
    // Each text must come back byte for byte, so no blank may be trimmed and no escape-shaped text
    // decoded on reading.
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(cellText(read, static_cast<int>(i) + 1, 1), texts[i]);
    EXPECT_EQ(read.value({1, 2}), xlsx::CellValue::ofNumber(2.5));
    // The tiny negative number must compare equal as a double after the round trip, so the writer
    // may not round it to a short fixed form.
    EXPECT_EQ(read.value({2, 2}), xlsx::CellValue::ofNumber(-1e-7));
    EXPECT_EQ(read.value({3, 2}), xlsx::CellValue::ofBoolean(true));
    // B4 was never set and must still read as empty.
    EXPECT_TRUE(read.value({4, 2}).isEmpty());
}

// Other readers do not undo the _xHHHH_ escape for blanks, so a text of blanks is stored as it stands
// and kept with xml:space; only what XML cannot hold and a literal escape are escaped.
TEST_F(WorkbookFile, TextsAreStoredAsTheyAreUnlessTheFormatNeedsAnEscape) {
    // A character XML cannot hold (0x07, U+FFFF, U+FFFE) becomes a _xHHHH_ escape, a literal
    // escape-shaped text has its leading underscore escaped as _x005F_, a four-byte character
    // stays UTF-8 rather than two surrogate escapes, and any text starting with or made of blanks
    // gets xml:space.
    const struct {
        const char* text;
        const char* stored;  // the shared string's t element
    } cases[] = {
        {" ", "<t xml:space=\"preserve\"> </t>"},
        {"   ", "<t xml:space=\"preserve\">   </t>"},
        {"\t", "<t xml:space=\"preserve\">\t</t>"},
        {"\n", "<t xml:space=\"preserve\">\n</t>"},
        {" a", "<t xml:space=\"preserve\"> a</t>"},
        {"a b", "<t>a b</t>"},
        {"bell\x07", "<t>bell_x0007_</t>"},
        {"_x0041_", "<t>_x005F_x0041_</t>"},
        {"\xEF\xBF\xBF", "<t>_xFFFF_</t>"},
        {"a\xEF\xBF\xBE" "b", "<t>a_xFFFE_b</t>"},
        {"_xD800__xdc00_", "<t>_x005F_xD800__x005F_xdc00_</t>"},
        {"\xF0\x9F\x98\x80", "<t>\xF0\x9F\x98\x80</t>"},
    };
    // A fresh workbook per case with only A1 set, written to the same path, so the part checked
    // holds this case's text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        xlsx::Workbook book = xlsx::Workbook::blank();
        book.sheets().front()->setValue({1, 1}, xlsx::CellValue::ofText(c.text));
        const std::string path = scratch_.file("stored.xlsx");
        book.writeFile(path);
        // Reading the part straight from the package shows the stored form, which a workbook read
        // would hide by undoing the escapes.
        const std::string strings = xlsx::Package::readFile(path).part("xl/sharedStrings.xml");
        EXPECT_NE(strings.find("<si>" + std::string(c.stored) + "</si>"), std::string::npos) << strings;
        EXPECT_EQ(cellText(*xlsx::Workbook::readFile(path).sheets().front(), 1, 1), c.text);
    }
}

// Blank texts as other writers store them: plain, kept with xml:space, in rich text runs, with a
// namespace prefix.
TEST_F(WorkbookFile, BlankSharedTextsOfOtherWritersReadBackWhole) {
    xlsx::Workbook book = xlsx::Workbook::blank();
    // Four cells with distinct texts, so the sheet refers to four shared strings, which the
    // hand-written part below then supplies.
    for (int row = 1; row <= 4; ++row) book.sheets().front()->setValue({row, 1}, xlsx::CellValue::ofText("s" + std::to_string(row)));
    const std::string path = scratch_.file("other.xlsx");
    book.writeFile(path);
    xlsx::Package package = xlsx::Package::readFile(path);
    package.set("xl/sharedStrings.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<x:sst xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"4\" uniqueCount=\"4\">"
                "<x:si><x:t xml:space=\"preserve\"> </x:t></x:si>"
                "<x:si><x:t>  </x:t></x:si>"
                "<x:si><x:r><x:t>a</x:t></x:r><x:r><x:t xml:space=\"preserve\"> </x:t></x:r><x:r><x:t>b</x:t></x:r></x:si>"
                "<x:si><x:t/></x:si>"
                "</x:sst>");
    package.writeFile(path);
    const xlsx::Workbook back = xlsx::Workbook::readFile(path);
    const xlsx::Worksheet& sheet = *back.sheets().front();
    EXPECT_EQ(cellText(sheet, 1, 1), " ");
    // Two blanks without xml:space still read as two blanks, not as an empty text.
    EXPECT_EQ(cellText(sheet, 2, 1), "  ");
    // Rich text runs are joined in order: a, a blank, then b.
    EXPECT_EQ(cellText(sheet, 3, 1), "a b");
    // A self-closing t element reads as an empty text.
    EXPECT_EQ(cellText(sheet, 4, 1), "");
}

// Escapes of another writer name UTF-16 units, characters XML cannot hold among them: those are
// written as escapes again, a pair of surrogates as the one character it stands for, and what is
// written reads again here and in another maker's reader.
TEST_F(WorkbookFile, EscapedCharactersXmlCannotHoldAreWrittenAsEscapesAgain) {
    // Where text is null, the escapes name a lone or misordered surrogate with no UTF-8 form, so
    // only the rewrite is checked; _xDBFF__x0041_ keeps the lone high surrogate escaped and
    // decodes the letter A.
    const struct {
        const char* stored;   // the t element's content as another writer stored it
        const char* text;     // the cell's text; null where it is no UTF-8 text
        const char* written;  // the t element's content as written back
    } cases[] = {
        {"A_xFFFF_B", "A\xEF\xBF\xBF" "B", "A_xFFFF_B"},
        {"_xfffe_", "\xEF\xBF\xBE", "_xFFFE_"},
        {"bell_x0007_", "bell\x07", "bell_x0007_"},
        {"_xD83D__xDE00_", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"_xD800_", nullptr, "_xD800_"},
        {"a_xDE00__xD83D_b", nullptr, "a_xDE00__xD83D_b"},
        {"_xDBFF__x0041_", nullptr, "_xDBFF_A"},
        {"_x005F_xFFFF_", "_xFFFF_", "_x005F_xFFFF_"},
    };
    xlsx::Workbook book = xlsx::Workbook::blank();
    std::string items;
    // Row i+1 gets a placeholder and items gains the i-th stored form, so the replacement part has
    // one item per row in the same order.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        book.sheets().front()->setValue({static_cast<int>(i) + 1, 1}, xlsx::CellValue::ofText("s" + std::to_string(i)));
        items += "<si><t>" + std::string(cases[i].stored) + "</t></si>";
    }
    const std::string path = scratch_.file("other.xlsx");
    book.writeFile(path);
    xlsx::Package package = xlsx::Package::readFile(path);
    package.set("xl/sharedStrings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + items + "</sst>");
    package.writeFile(path);

    // Reading the hand-made file and writing it again puts the writer to texts it could not have
    // produced from its own input.
    const std::string again = scratch_.file("again.xlsx");
    const xlsx::Workbook read = xlsx::Workbook::readFile(path);
    read.writeFile(again);
    const std::string strings = xlsx::Package::readFile(again).part("xl/sharedStrings.xml");
    const xlsx::Workbook back = xlsx::Workbook::readFile(again);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].stored);
        const int row = static_cast<int>(i) + 1;
        // A null text has no UTF-8 form to compare with, so only the rewritten form and the second
        // read are checked for that case.
        if (cases[i].text != nullptr) {
            EXPECT_EQ(cellText(*read.sheets().front(), row, 1), cases[i].text);
        }
        EXPECT_NE(strings.find("<si><t>" + std::string(cases[i].written) + "</t></si>"), std::string::npos) << strings;
        // A second read of the rewritten file must give what the first read gave, lone surrogates
        // included.
        EXPECT_EQ(cellText(*back.sheets().front(), row, 1), cellText(*read.sheets().front(), row, 1));
    }
    // No value means openpyxl is not available and the check is skipped; an empty string means it
    // opened the file without complaint.
    const std::optional<std::string> refusal = excel_test::openpyxlRefusal(again);
    if (!refusal) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    EXPECT_EQ(*refusal, "");
}

// Outside cell texts the format has no escape: a character XML does not allow is left out of a sheet's
// name and of what a template carries, so the workbook reads again.
TEST_F(WorkbookFile, CharactersXmlCannotHoldAreLeftOutOfNamesAndCarriedContent) {
    xlsx::Workbook book = xlsx::Workbook::blank();
    // U+FFFF and the byte 0x01 cannot appear in XML, and a sheet name has no escape, so the name
    // written back must be Sheet1.
    book.sheets().front()->setName("Sheet\xEF\xBF\xBF" "1\x01");
    const std::string path = scratch_.file("names.xlsx");
    book.writeFile(path);
    xlsx::Package package = xlsx::Package::readFile(path);
    std::string styles = package.part("xl/styles.xml");
    // The first '>' after <styleSheet closes its start tag, so the comment is inserted as the
    // root's first child.
    const std::size_t rootEnd = styles.find('>', styles.find("<styleSheet"));
    ASSERT_NE(rootEnd, std::string::npos) << styles;
    // U+FFFE and 0x02 inside a comment of the styles part, which the reader carries into the
    // rewrite.
    styles.insert(rootEnd + 1, "<!--a\xEF\xBF\xBE\x02" "b-->");
    package.set("xl/styles.xml", styles);
    package.writeFile(path);

    const std::string again = scratch_.file("again.xlsx");
    xlsx::Workbook::readFile(path).writeFile(again);
    const xlsx::Package written = xlsx::Package::readFile(again);
    EXPECT_NE(written.part("xl/workbook.xml").find("name=\"Sheet1\""), std::string::npos) << written.part("xl/workbook.xml");
    // Both bad characters are dropped and the rest of the comment is kept.
    EXPECT_NE(written.part("xl/styles.xml").find("<!--ab-->"), std::string::npos) << written.part("xl/styles.xml");
    EXPECT_EQ(xlsx::Workbook::readFile(again).sheets().front()->name(), "Sheet1");
    const std::optional<std::string> refusal = excel_test::openpyxlRefusal(again);
    if (!refusal) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    EXPECT_EQ(*refusal, "");
}

// A character reference to a character XML does not allow is refused as bytes that are not UTF-8
// are: TinyXML would decode it into a text no XML can hold.
TEST_F(WorkbookFile, AReferenceToACharacterXmlDoesNotAllowIsRefused) {
    xlsx::Workbook book = xlsx::Workbook::blank();
    book.sheets().front()->setValue({1, 1}, xlsx::CellValue::ofText("s"));
    const std::string path = scratch_.file("reference.xlsx");
    book.writeFile(path);
    // A surrogate, the noncharacter U+FFFF and the control character 1, each written as a
    // reference to a character XML does not allow.
    for (const char* reference : {"&#xD800;", "&#xFFFF;", "&#1;"}) {
        SCOPED_TRACE(reference);
        // The package is read again from the intact file for each case, so each damaged file
        // carries only one bad reference.
        xlsx::Package package = xlsx::Package::readFile(path);
        const std::string strings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>A" +
                                    std::string(reference) + "</t></si></sst>";
        package.set("xl/sharedStrings.xml", strings);
        const std::string damaged = scratch_.file("damaged.xlsx");
        package.writeFile(damaged);
        try {
            xlsx::Workbook::readFile(damaged);
            ADD_FAILURE() << "the workbook was read";
        } catch (const xlsx::Error& e) {
            // strings.find('&') is the byte offset of the reference within the part, because the
            // part holds no other ampersand.
            EXPECT_NE(std::string(e.what()).find("the part xl/sharedStrings.xml is not well-formed XML: not XML text (byte " +
                                                 std::to_string(strings.find('&')) + " starts the reference " + reference +
                                                 " to a character XML does not allow)"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_F(WorkbookFile, StructureComesBackAsWritten) {
    xlsx::Workbook book = xlsx::Workbook::blank();
    xlsx::Worksheet& sheet = *book.sheets().front();
    sheet.setName("明细");
    sheet.merge(*xlsx::parseCellRange("A2:D3"));
    xlsx::DataValidation validation;
    validation.areas = {*xlsx::parseCellRange("B5")};
    validation.attributes = {{"type", "list"}};
    validation.formula1 = "\"是,否\"";
    sheet.addValidation(validation);
    // Protection takes attribute pairs; the password is stored as its legacy hash, not as text.
    sheet.protect({{"password", xlsx::legacyPasswordHash("739")}, {"sheet", "1"}});
    book.insertSheet(1, std::make_shared<xlsx::Worksheet>("Second"));
    book.setActiveSheet(1);
    // withSolidFill returns a style index for a red solid fill, which the second sheet's B2 uses;
    // after the round trip the colour is read back through that cell's style.
    const int red = book.styles().withSolidFill(0, 0xFF0000);
    book.sheets()[1]->setStyle({2, 2}, red);

    const xlsx::Workbook back = roundTrip(book);
    ASSERT_EQ(back.sheets().size(), 2u);
    EXPECT_EQ(back.sheets()[0]->name(), "明细");
    // The active index survives the round trip: 1 is the sheet inserted second.
    EXPECT_EQ(back.activeSheet(), 1);
    ASSERT_EQ(back.sheets()[0]->merges().size(), 1u);
    EXPECT_EQ(xlsx::formatCellRange(back.sheets()[0]->merges()[0]), "A2:D3");
    ASSERT_EQ(back.sheets()[0]->validations().size(), 1u);
    EXPECT_EQ(back.sheets()[0]->validations()[0].formula1, "\"是,否\"");
    EXPECT_TRUE(back.sheets()[0]->isProtected());
    EXPECT_EQ(back.styles().solidFillColour(back.sheets()[1]->style({2, 2})), 0xFF0000u);
}

TEST(WorksheetRows, DeletingAndInsertingMoveCellsMergesAndValidations) {
    xlsx::Worksheet sheet("S");
    for (int row = 1; row <= 8; ++row) sheet.setValue({row, 1}, xlsx::CellValue::ofText("r" + std::to_string(row)));
    sheet.merge(*xlsx::parseCellRange("B2:C6"));  // spans the deleted rows
    sheet.merge(*xlsx::parseCellRange("D7:E8"));  // below them
    sheet.merge(*xlsx::parseCellRange("F3:G4"));  // inside them
    xlsx::DataValidation validation;
    validation.areas = {*xlsx::parseCellRange("H8")};
    sheet.addValidation(validation);

    // Rows 3 to 5 go and every row below moves up three: r6 lands in row 3 and r8 in row 5,
    // leaving row 6 empty.
    sheet.deleteRows(3, 3);  // rows 3, 4, 5
    EXPECT_EQ(cellText(sheet, 2, 1), "r2");
    EXPECT_EQ(cellText(sheet, 3, 1), "r6");
    EXPECT_EQ(cellText(sheet, 5, 1), "r8");
    EXPECT_TRUE(sheet.value({6, 1}).isEmpty());
    std::vector<std::string> merges;
    for (const auto& m : sheet.merges()) merges.push_back(xlsx::formatCellRange(m));
    // B2:C6 loses its three deleted rows and becomes B2:C3, D7:E8 moves up three to D4:E5, and
    // F3:G4, wholly inside the deleted rows, disappears.
    EXPECT_EQ(merges, (std::vector<std::string>{"B2:C3", "D4:E5"}));
    // The validation area moves up three like the cells, from H8 to H5.
    EXPECT_EQ(xlsx::formatCellRange(sheet.validations()[0].areas[0]), "H5");

    // One column inserted at B shifts every merge one column right, while column A and its texts
    // stay where they are.
    sheet.insertColumns(2, 1);
    EXPECT_EQ(cellText(sheet, 2, 1), "r2");
    merges.clear();
    for (const auto& m : sheet.merges()) merges.push_back(xlsx::formatCellRange(m));
    EXPECT_EQ(merges, (std::vector<std::string>{"C2:D3", "E4:F5"}));

    sheet.setValue({1, xlsx::kMaxColumns}, xlsx::CellValue::ofText("edge"));
    // The insert would push the value in the last column off the sheet, so the call throws before
    // anything moves.
    EXPECT_THROW(sheet.insertColumns(1, 1), xlsx::Error);
    EXPECT_EQ(cellText(sheet, 1, xlsx::kMaxColumns), "edge");  // nothing moved
}

TEST(WorksheetMerge, KeepsTheTopLeftValueAndTakesInOverlappingMerges) {
    xlsx::Worksheet sheet("S");
    sheet.setValue({1, 1}, xlsx::CellValue::ofText("keep"));
    sheet.setValue({2, 2}, xlsx::CellValue::ofText("lost"));
    sheet.merge(*xlsx::parseCellRange("B2:C3"));
    // The second merge overlaps the first, so the two become one merge covering both, A1:C3.
    sheet.merge(*xlsx::parseCellRange("A1:B2"));
    ASSERT_EQ(sheet.merges().size(), 1u);
    EXPECT_EQ(xlsx::formatCellRange(sheet.merges()[0]), "A1:C3");
    // Only the top-left value survives; B2, now inside the merge, is cleared.
    EXPECT_EQ(cellText(sheet, 1, 1), "keep");
    EXPECT_TRUE(sheet.value({2, 2}).isEmpty());
}

TEST(PackageFile, FailuresNameTheFileAndLeaveNothingBehind) {
    ScratchDir scratch;
    const std::string missingFolder = scratch.file("no/such/folder/book.xlsx");
    // A write into a folder that does not exist fails and creates no part of that folder's path.
    EXPECT_THROW(xlsx::Workbook::blank().writeFile(missingFolder), xlsx::Error);
    EXPECT_FALSE(std::filesystem::exists(scratch.file("no")));

    nxhost::testing::writeFile(scratch.file("text.xlsx"), "not a zip");
    try {
        // A file that is no zip is refused with an Error whose message names the file.
        xlsx::Workbook::readFile(scratch.file("text.xlsx"));
        FAIL() << "a text file read as a workbook";
    } catch (const xlsx::Error& e) {
        EXPECT_NE(std::string(e.what()).find("text.xlsx"), std::string::npos) << e.what();
    }

    // A zip that is no workbook.
    xlsx::Package package;
    package.set("hello.txt", "hello");
    package.writeFile(scratch.file("plain.zip"));
    // A sound zip without the workbook's parts is refused as well.
    EXPECT_THROW(xlsx::Workbook::readFile(scratch.file("plain.zip")), xlsx::Error);

    // An existing file is replaced whole.
    const std::string target = scratch.file("replace.xlsx");
    // The target already exists with content that is no workbook; the write replaces it whole, so
    // it reads back as one.
    nxhost::testing::writeFile(target, "old content");
    xlsx::Workbook::blank().writeFile(target);
    EXPECT_NO_THROW(xlsx::Workbook::readFile(target));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
        (void)entry;
        ++files;
    }
    // text.xlsx, plain.zip and replace.xlsx are the only files expected, so any temporary file
    // left by a write shows up as a fourth entry.
    EXPECT_EQ(files, 3u) << "a temporary file was left behind";
}

// The template in the install folder must match makePmiTemplate part for part, names first, so a
// generator change made without regenerating the shipped file fails here.
TEST(PmiTemplate, ShippedTemplateIsWhatTheGeneratorMakes) {
    const xlsx::Package shipped = xlsx::Package::readFile(nxhost::testing::shippedInstallDir() + "/Data/MBD_PMIInformation.xlsx");
    const xlsx::Package made = zentrik::tools::makePmiTemplate().write();
    ASSERT_EQ(shipped.partNames(), made.partNames()) << "run make_pmi_template to regenerate the shipped template";
    for (const std::string& part : made.partNames())
        EXPECT_EQ(shipped.part(part), made.part(part)) << part << " differs; run make_pmi_template";
}

// Row 1 is the sheet's heading, which the export keeps; row 2 holds the titles, where the export
// writes them again above the PMI.
TEST(PmiTemplate, HasAHeadingAndTheStyledTitleRowOfTheFifteenColumns) {
    const xlsx::Workbook book = xlsx::Workbook::readFile(nxhost::testing::shippedInstallDir() + "/Data/MBD_PMIInformation.xlsx");
    const std::shared_ptr<xlsx::Worksheet> sheet = book.sheet("PMIInformation");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(cellText(*sheet, 1, 1), "PMI信息列表");
    EXPECT_TRUE(book.styles().isBold(sheet->style({1, 1})));
    ASSERT_EQ(sheet->merges().size(), 1u);
    // O is the fifteenth column, so the heading merge spans exactly the fifteen title columns.
    EXPECT_EQ(xlsx::formatCellRange(sheet->merges()[0]), "A1:O1");
    const std::vector<std::string> titles = {"序号",     "标识",     "所属视图", "类别",     "类型",
                                             "详细描述", "数据内容", "修正内容", "辅助内容1", "辅助内容2",
                                             "辅助内容3", "文字前值", "文字后值", "文字上值", "文字下值"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        EXPECT_EQ(cellText(*sheet, 2, column), titles[i]);
        EXPECT_TRUE(book.styles().isBold(sheet->style({2, column})));
        // Every title cell must have some solid fill colour; which colour is not checked.
        EXPECT_TRUE(book.styles().solidFillColour(sheet->style({2, column})).has_value());
    }
    // Nothing lies past the fifteenth title or below the title row, so the template carries only
    // the heading and the titles.
    EXPECT_TRUE(sheet->value({2, 16}).isEmpty());
    EXPECT_TRUE(sheet->value({3, 1}).isEmpty());
}

}  // namespace
