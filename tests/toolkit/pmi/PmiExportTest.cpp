// The export of the PMI table: a new workbook from the template in the one Excel, made visible,
// from the button and from the table's menu; and every way an export can fail.
#include <cstdlib>
#include <optional>
#include <sstream>

#include "PmiCommandTest.hxx"
#include "PmiSample.hxx"
#include "nxhost/Faults.hxx"

namespace {

using namespace pmitest;
using nxhost::EventKind;

constexpr const char* kSheet = "PMIInformation";
constexpr const char* kHeading = "PMI信息列表";

class PmiExportTest : public PmiCommandTest {
protected:
    void SetUp() override {
        PmiCommandTest::SetUp();
        openExportPart();
    }

    // A fresh session with a part of three PMI and the shipped template in the install folder.
    void restart() {
        nxhost::resetSession();
        install().write("Data/MBD_PMIInformation.xlsx",
                        nxhost::testing::readFile(nxhost::testing::shippedInstallDir() + "/Data/MBD_PMIInformation.xlsx"));
        openExportPart();
    }

    void openExportPart() {
        nxhost::PmiSpec note = pmi("PmiNote", {"前视图"});
        note.text = {"技术要求", "去毛刺"};
        nxhost::PmiSpec frame = pmi("Fcf", {"Top"});
        frame.characteristic = 9;
        frame.text = {"0.05", "A"};
        frame.above = {"4X"};
        nxhost::PmiSpec bore = pmi("PmiCylindricalDimension", {"Right"});
        bore.mainText = {"30"};
        bore.toleranceType = 11;
        bore.upperTolerance = 0.021;
        bore.fitDeviation = "H";
        bore.fitGrade = 7;
        openPartWith({note, frame, bore});
    }

    // The table's rows and the workbook rows the export wrote from row 3 on agree, cell for cell.
    void expectWorkbookHoldsTheTable(const nxhost::excel::WorkbookInfo& workbook) {
        const xlsx::Workbook book = shownWorkbook(workbook);
        const auto sheet = book.sheet(kSheet);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheetRow(*sheet, 1)[0], kHeading) << "row 1 keeps the template's heading";
        const nxhost::ShownBlock table = lastLookAt(kTree);
        Texts titles;
        for (const auto& column : table.columns) titles.push_back(column.title);
        EXPECT_EQ(sheetRow(*sheet, 2), titles);
        const std::vector<Texts> rows = tableRows();
        for (std::size_t j = 0; j < rows.size(); ++j) EXPECT_EQ(sheetRow(*sheet, static_cast<int>(j) + 3), rows[j]);
        EXPECT_TRUE(sheet->value({static_cast<int>(rows.size()) + 3, 1}).isEmpty());
    }

    // What the export wrote, as the dialog's table shows it: the template's heading, the column titles,
    // one row per PMI.
    static std::vector<Texts> tableAsSheet(std::size_t columns) {
        std::vector<Texts> expected;
        expected.push_back(Texts(columns));
        expected[0][0] = kHeading;
        Texts titles;
        for (const auto& column : lastLookAt(kTree).columns) titles.push_back(column.title);
        expected.push_back(titles);
        for (const Texts& row : tableRows()) expected.push_back(row);
        return expected;
    }
};

TEST_F(PmiExportTest, TheButtonWritesTitlesAndOneRowPerPmiIntoANewShownWorkbook) {
    nxhost::user().add({"show", {kTree}}).press("buttonExport").close();
    press(kButton);
    EXPECT_TRUE(boxes().empty()) << transcript();
    const nxhost::excel::InstanceInfo excel = onlyExcel();
    EXPECT_TRUE(excel.visible);
    ASSERT_EQ(excel.workbooks.size(), 1u);
    EXPECT_TRUE(excel.workbooks[0].savedPath.empty()) << "the workbook is left to the user, unsaved";
    EXPECT_EQ(excel.workbooks[0].sheets, Texts{kSheet});
    expectWorkbookHoldsTheTable(excel.workbooks[0]);
    const xlsx::Workbook book = shownWorkbook(excel.workbooks[0]);
    EXPECT_EQ(sheetRow(*book.sheet(kSheet), 3)[0], "001");
    EXPECT_EQ(sheetRow(*book.sheet(kSheet), 5)[10], "H7");
}

TEST_F(PmiExportTest, TheMenuOffersOneItemThatExportsLikeTheButton) {
    nxhost::user()
        .add({"show", {kTree}})
        .treeMenu(kTree, "002", 4)          // looked at, not chosen
        .treeMenu(kTree, "-", 0, "导出所有")  // the empty part of the table has the same menu
        .treeMenu(kTree, "001", 7, "1")
        .close();
    press(kButton);
    EXPECT_TRUE(boxes().empty()) << transcript();
    const nxhost::excel::InstanceInfo excel = onlyExcel();
    ASSERT_EQ(excel.workbooks.size(), 2u) << "each export makes one more workbook in the same Excel";
    EXPECT_TRUE(excel.visible);
    for (const auto& workbook : excel.workbooks) expectWorkbookHoldsTheTable(workbook);
}

// Every cell of the shown workbook's sheet as openpyxl reads it, row by row, up to the last row and
// column it holds; nothing when python3-openpyxl is missing.
std::optional<std::vector<Texts>> readWithOpenpyxl(const std::string& workbook, nxhost::testing::ScratchDir& scratch) {
    const char* python = "/usr/bin/python3";
    if (std::system((std::string(python) + " -c 'import openpyxl' 2>/dev/null").c_str()) != 0) return std::nullopt;
    const std::string script = scratch.file("read.py");
    // One cell a line, with the characters that would break the lines escaped; an empty line ends a
    // row.
    nxhost::testing::writeFile(script,
                               "import sys, openpyxl\n"
                               "sheet = openpyxl.load_workbook(sys.argv[1])['PMIInformation']\n"
                               "for row in sheet.iter_rows(min_row=1, max_row=sheet.max_row, max_col=sheet.max_column, values_only=True):\n"
                               "    for v in row:\n"
                               "        text = '' if v is None else str(v)\n"
                               "        print('=' + text.replace('\\\\', '\\\\\\\\').replace('\\n', '\\\\n').replace('\\r', '\\\\r'))\n"
                               "    print()\n");
    const std::string output = scratch.file("out.txt");
    if (std::system(("PYTHONIOENCODING=utf-8 " + std::string(python) + " " + script + " '" + workbook + "' > " + output).c_str()) != 0)
        return std::vector<Texts>{{"openpyxl could not read " + workbook}};
    std::vector<Texts> rows(1);
    std::istringstream lines(nxhost::testing::readFile(output));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            rows.emplace_back();
            continue;
        }
        std::string text;
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                const char escaped = line[++i];
                text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
            } else {
                text += line[i];
            }
        }
        rows.back().push_back(text);
    }
    rows.pop_back();
    return rows;
}

TEST_F(PmiExportTest, TheExportedWorkbookReadsTheSameInAnIndependentSpreadsheetReader) {
    nxhost::user().add({"show", {kTree}}).press("buttonExport").close();
    press(kButton);
    nxhost::excel::refreshViews();
    const auto cells = readWithOpenpyxl(onlyExcel().workbooks.at(0).viewPath, scratch());
    if (!cells) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    EXPECT_EQ(*cells, tableAsSheet(15));
}

// Every kind of PMI of the sample, blanks-only texts among them (a region's type), reads back in
// another reader exactly as the table shows it.
TEST_F(PmiExportTest, EveryKindOfTheSampleReadsBackInAnIndependentReaderAsTheTableShowsIt) {
    nxhost::resetSession();
    openPartWith(nxhost::testing::samplePmi());
    nxhost::user().add({"show", {kTree}}).press("buttonExport").close();
    press(kButton);
    ASSERT_TRUE(boxes().empty()) << transcript();
    nxhost::excel::refreshViews();
    const auto cells = readWithOpenpyxl(onlyExcel().workbooks.at(0).viewPath, scratch());
    if (!cells) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    const std::vector<Texts> expected = tableAsSheet(15);
    ASSERT_EQ(expected.size(), nxhost::testing::samplePmi().size() + 2);
    ASSERT_EQ(cells->size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) EXPECT_EQ((*cells)[row], expected[row]) << "row " << row + 1;
    bool blanksOnly = false;
    for (const Texts& row : expected)
        for (const std::string& cell : row) blanksOnly = blanksOnly || (!cell.empty() && cell.find_first_not_of(' ') == std::string::npos);
    EXPECT_TRUE(blanksOnly) << "the sample holds a text of blanks only";
}

// A PMI text may hold characters no XML can (U+FFFF, U+FFFE, control characters) and what reads as
// the workbook's escape: the exported workbook holds the texts as the table shows them, and another
// maker's reader opens it.
TEST_F(PmiExportTest, TextsWithCharactersXmlCannotHoldAreExportedIntoAWorkbookEveryReaderOpens) {
    nxhost::resetSession();
    nxhost::PmiSpec note = pmi("PmiNote", {"前视图"});
    note.text = {"U+FFFF \xEF\xBF\xBF", "\xEF\xBF\xBE" "bell\x07 _xFFFF_ \xF0\x9F\x98\x80"};
    openPartWith({note});
    nxhost::user().add({"show", {kTree}}).press("buttonExport").close();
    press(kButton);
    ASSERT_TRUE(boxes().empty()) << transcript();
    nxhost::excel::refreshViews();
    const nxhost::excel::WorkbookInfo workbook = onlyExcel().workbooks.at(0);
    expectWorkbookHoldsTheTable(workbook);
    const std::vector<Texts> expected = tableAsSheet(15);
    bool shown = false;
    for (const Texts& row : expected)
        for (const std::string& cell : row) shown = shown || cell.find("\xEF\xBF\xBF") != std::string::npos;
    EXPECT_TRUE(shown) << "the table shows the note's U+FFFF";

    // This reader shows the format's escapes as they are written, so only the rows without one are
    // compared.
    const auto cells = readWithOpenpyxl(workbook.viewPath, scratch());
    if (!cells) GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    ASSERT_EQ(cells->size(), expected.size()) << cells->front().front();
    EXPECT_EQ(cells->at(0), expected.at(0));
    EXPECT_EQ(cells->at(1), expected.at(1));
}

// An Excel that cannot start is reported when the command starts; the command goes on without it
// and each export says so again and writes nothing.
TEST_F(PmiExportTest, WithoutExcelEachExportRepeatsTheMessageAndWritesNothing) {
    nxhost::injectFault("CoCreateInstance", nxhost::FaultKind::ErrorStatus, 1);
    nxhost::user().add({"show", {kTree}}).press("buttonExport").treeMenu(kTree, "001", 0, "1").close();
    press(kButton);
    const auto windows = nxhost::eventsOf(EventKind::WindowsMessageBox);
    ASSERT_EQ(windows.size(), 3u) << transcript();
    for (const auto& window : windows) EXPECT_EQ(window.text, "Create Excel server failed!");
    EXPECT_TRUE(boxes().empty()) << "no second message for the same failure\n" << transcript();
    EXPECT_EQ(lastLookAt(kTree).nodes.size(), 3u) << "the table is listed without Excel";
    EXPECT_TRUE(nxhost::excel::instances().empty());
    EXPECT_EQ(nxhost::eventsOf(EventKind::DialogClosed).size(), 1u);
}

TEST_F(PmiExportTest, ATemplateExcelCannotOpenIsReportedWithItsPathAndExcelStaysHidden) {
    struct Case {
        const char* name;
        std::function<void(nxhost::testing::TempInstall&)> arrange;
    };
    const Case cases[] = {
        {"locked", [](nxhost::testing::TempInstall&) { nxhost::injectFault("Workbooks.Add", nxhost::FaultKind::ErrorStatus, 1); }},
        {"missing", [](nxhost::testing::TempInstall& install) { install.remove("Data/MBD_PMIInformation.xlsx"); }},
        {"not a workbook", [](nxhost::testing::TempInstall& install) { install.write("Data/MBD_PMIInformation.xlsx", "PK?"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.arrange(install());
        nxhost::user().press("buttonExport").close();
        press(kButton);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u) << transcript();
        EXPECT_EQ(shown[0].title, "Block Styler");
        EXPECT_EQ(shown[0].code, 0);
        EXPECT_EQ(shown[0].text, "打开模板失败,可能模板文件已经打开：" + install().data("MBD_PMIInformation.xlsx"));
        EXPECT_TRUE(nxhost::excel::instances().empty()) << "the hidden Excel ended with the command";
    }
}

// After the workbook is made, a failure ends the export with its text; what was made stays shown.
TEST_F(PmiExportTest, AFailureAfterTheWorkbookIsMadeIsShownAndTheWorkbookStaysOpen) {
    {
        xlsx::Workbook other = xlsx::Workbook::blank();
        other.sheets().front()->setName("Sheet1");
        other.writeFile(install().data("MBD_PMIInformation.xlsx"));
    }
    nxhost::user().press("buttonExport").close();
    press(kButton);
    auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].title, "Block Styler");
    EXPECT_EQ(shown[0].code, 0);
    EXPECT_FALSE(shown[0].text.empty());
    nxhost::excel::InstanceInfo excel = onlyExcel();
    EXPECT_TRUE(excel.visible);
    EXPECT_EQ(excel.references, 0) << "the command let go of every reference";
    ASSERT_EQ(excel.workbooks.size(), 1u);
    EXPECT_EQ(excel.workbooks[0].sheets, Texts{"Sheet1"});

    // A refused cell write, from the menu this time: the rows before it stay written.
    restart();
    nxhost::injectFault("Range.Item", nxhost::FaultKind::ErrorStatus, 1, 17);
    nxhost::user().treeMenu(kTree, "001", 0, "1").add({"show", {kTree}}).close();
    press(kButton);
    shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << transcript();
    EXPECT_EQ(shown[0].text, "Range.Item failed.");
    excel = onlyExcel();
    EXPECT_EQ(excel.references, 0);
    ASSERT_EQ(excel.workbooks.size(), 1u);
    const xlsx::Workbook book = shownWorkbook(excel.workbooks[0]);
    const auto sheet = book.sheet(kSheet);
    EXPECT_EQ(sheetRow(*sheet, 2)[14], "文字下值");
    const Texts firstPmi = sheetRow(*sheet, 3);
    EXPECT_EQ(firstPmi[0], "001");
    EXPECT_FALSE(firstPmi[1].empty());
    EXPECT_EQ(firstPmi[2], "") << "the 18th write, the view of the first PMI, was refused";
    EXPECT_EQ(nxhost::eventsOf(EventKind::DialogClosed).at(0).text, "Close") << "the dialog stayed open after the failure";
}

}  // namespace
