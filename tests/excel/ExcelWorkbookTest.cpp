// Workbooks made from the real template, shown as .xlsx files in the viewing folder, and the
// failures a template or Excel itself can cause.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ExcelTestSupport.hxx"
#include "nxhost/Faults.hxx"
#include "xlsx/Package.hxx"

namespace {

using namespace excel_test;

using ExcelWorkbook = ExcelTest;

// Writes three cells through the driver with the instance shown, then lets every driver go. It
// checks the event, where the view lives and that nothing was saved. It also checks that the view
// keeps the template's styles and row 1 while showing the new texts.
TEST_F(ExcelWorkbook, ShownWorkbookKeepsTheTemplateStylesAndShowsTheWrittenCells) {
    {
        // The inner block ends every driver's life at its closing brace, so the checks below see
        // the state after the last release.
        COleDispatchDriver application = startExcel();
        COleDispatchDriver workbook = addWorkbook(application, templatePath());
        // Visible is set true before any write, so the instance is shown and gets a view file.
        application.InvokeHelper(0x22E, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, true);
        COleDispatchDriver worksheets = getObject(workbook, 0x1EE);
        COleDispatchDriver sheet = getObject(worksheets, 0xAA, std::string("PMIInformation"));
        COleDispatchDriver cells = getObject(sheet, 0xEE);
        cells.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, 2, 1, std::string("序号"));
        cells.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, 3, 1, std::string("001"));
        cells.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, 3, 3, std::string("视图 A"));
    }  // the program lets go; the shown instance refreshes its view

    // Exactly one workbook event is expected; its title is the template's name with 1 appended,
    // and its text is the view path.
    const auto events = eventsOf(nxhost::EventKind::ExcelWorkbook);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].title, "MBD_PMIInformation1");
    const std::string view = onlyInstance().workbooks.at(0).viewPath;
    EXPECT_EQ(view, events[0].text);
    ASSERT_TRUE(std::filesystem::exists(view)) << view;
    // rfind starting at 0 can only match at the very start, so this is a prefix test on the view
    // path.
    EXPECT_EQ(view.rfind(excelViewFolder(), 0), 0u) << "the view is not in the viewing folder";
    EXPECT_TRUE(onlyInstance().workbooks.at(0).savedPath.empty()) << "showing is not saving";

    const xlsx::Package shown = xlsx::Package::readFile(view);
    const xlsx::Package original = xlsx::Package::readFile(templatePath());
    // The styles part must match the template's byte for byte.
    EXPECT_EQ(shown.part("xl/styles.xml"), original.part("xl/styles.xml"));

    const xlsx::Workbook book = xlsx::Workbook::readFile(view);
    const xlsx::Workbook source = xlsx::Workbook::readFile(templatePath());
    const auto sheet = book.sheet("PMIInformation");
    const auto sourceSheet = source.sheet("PMIInformation");
    ASSERT_TRUE(sheet);
    // Columns 1 to 15 of row 1 keep both their text and their style.
    for (int column = 1; column <= 15; ++column) {
        EXPECT_EQ(cellText(*sheet, 1, column), cellText(*sourceSheet, 1, column)) << "row 1 changed";
        EXPECT_EQ(sheet->style({1, column}), sourceSheet->style({1, column}));
    }
    EXPECT_EQ(cellText(*sheet, 2, 1), "序号");
    EXPECT_EQ(cellText(*sheet, 3, 1), "001");
    EXPECT_EQ(cellText(*sheet, 3, 3), "视图 A");
    // New cells take their column's format, as typed cells do.
    EXPECT_EQ(sheet->style({3, 3}), sourceSheet->style({3, 3}));
    // The entry at index 1 of the row formats keeps the template's attributes.
    EXPECT_EQ(sheet->rowFormats().at(1).attributes, sourceSheet->rowFormats().at(1).attributes);
}

// Runs openpyxl, an outside reader, on the view and compares the header text, the written text and
// the header's bold flag.
TEST_F(ExcelWorkbook, ViewIsReadableByAnIndependentSpreadsheetReader) {
    const char* python = "/usr/bin/python3";
    // Skips rather than fails when openpyxl cannot be imported.
    if (std::system((std::string(python) + " -c 'import openpyxl' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    {
        COleDispatchDriver application = startExcel();
        COleDispatchDriver workbook = addWorkbook(application, templatePath());
        // Here the sheet comes from the workbook's member 0x133, not from a lookup by name as in
        // the first test.
        COleDispatchDriver sheet = getObject(workbook, 0x133);
        COleDispatchDriver cells = getObject(sheet, 0xEE);
        // The text holds &, < and >, which must be escaped in the sheet's XML for the reader to
        // get the same string back.
        cells.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, 3, 2, std::string("标识 & <42>"));
        // Visible is set only after the write, yet the view is still expected to show the cell
        // written before the instance was shown.
        application.InvokeHelper(0x22E, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, true);
    }
    const std::string view = viewPathOf("MBD_PMIInformation1");
    const std::string script = scratch_.file("read.py");
    nxhost::testing::writeFile(script,
                               "import sys, openpyxl\n"
                               "sheet = openpyxl.load_workbook(sys.argv[1])['PMIInformation']\n"
                               "print(sheet['A1'].value, sheet['B3'].value, sheet['A1'].font.b, sep='|')\n");
    const std::string output = scratch_.file("out.txt");
    // PYTHONIOENCODING makes print emit UTF-8 whatever the locale, so the Chinese texts compare
    // byte for byte; the three values are joined by '|'.
    ASSERT_EQ(std::system(("PYTHONIOENCODING=utf-8 " + std::string(python) + " " + script + " '" + view + "' > " + output).c_str()), 0);
    EXPECT_EQ(nxhost::testing::readFile(output), "PMI信息列表|标识 & <42>|True\n");
}

// Each bad template path must make the add member throw 0x800A03EC with a description. Then an
// injected failure must add nothing, and the next add must work and leave the template's bytes
// unchanged.
TEST_F(ExcelWorkbook, WorkbooksAddFailsForMissingUnreadableOrLockedTemplates) {
    COleDispatchDriver application = startExcel();
    COleDispatchDriver workbooks = getObject(application, 0x23C);
    // This file starts with "PK" like a zip archive but is not one, and the folder is named like a
    // workbook.
    nxhost::testing::writeFile(scratch_.file("broken.xlsx"), "PK not really");
    std::filesystem::create_directory(scratch_.file("folder.xlsx"));
    struct Case {
        std::string path;
        const char* what;
    };
    const Case cases[] = {
        {scratch_.file("missing.xlsx"), "missing"},
        {scratch_.file("broken.xlsx"), "not a workbook"},
        {scratch_.file("folder.xlsx"), "a folder"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        LPDISPATCH workbook = nullptr;
        try {
            workbooks.InvokeHelper(0xB5, DISPATCH_METHOD, VT_DISPATCH, &workbook, c.path);
            // Reaching here means the call succeeded, so the returned workbook is released to keep
            // the loop from leaking it.
            ADD_FAILURE() << c.what << ": a workbook was made";
            if (workbook) workbook->Release();
        } catch (const COleDispatchException& e) {
            EXPECT_EQ(e.m_scError, static_cast<SCODE>(0x800A03ECu)) << c.what;
            EXPECT_FALSE(e.m_strDescription.empty()) << c.what;
        }
    }
    // A template locked by another user.
    nxhost::injectFault("Workbooks.Add", nxhost::FaultKind::ErrorStatus, 1);
    // The injected status makes addWorkbook throw, and the instance is left with no workbook.
    EXPECT_THROW(addWorkbook(application, templatePath()), COleDispatchException);
    EXPECT_TRUE(onlyInstance().workbooks.empty());
    // The template is only read: it stays as it was, and the next Add works.
    const std::string before = nxhost::testing::readFile(templatePath());
    // The driver this returns is dropped at once, yet the instance is still expected to list one
    // workbook.
    addWorkbook(application, templatePath());
    EXPECT_EQ(nxhost::testing::readFile(templatePath()), before);
    EXPECT_EQ(onlyInstance().workbooks.size(), 1u);
}

TEST_F(ExcelWorkbook, ExcelThatIsNotInstalledCannotBeCreated) {
    // The third argument is the status the faked CoCreateInstance returns, and the fault fires
    // only once.
    nxhost::injectFault("CoCreateInstance", nxhost::FaultKind::ErrorStatus, static_cast<int>(REGDB_E_CLASSNOTREG));
    COleDispatchDriver application;
    // CreateDispatch reports the failure by returning false, leaves the driver empty and registers
    // no instance.
    EXPECT_FALSE(application.CreateDispatch("Excel.Application"));
    EXPECT_EQ(application.m_lpDispatch, nullptr);
    EXPECT_TRUE(nxhost::excel::instances().empty());
    EXPECT_TRUE(application.CreateDispatch("Excel.Application")) << "the fault was armed once";
}

TEST_F(ExcelWorkbook, AnInjectedMemberFailureReachesTheCaller) {
    COleDispatchDriver application = startExcel();
    COleDispatchDriver workbook = addWorkbook(application, templatePath());
    COleDispatchDriver sheet = getObject(workbook, 0x133);
    COleDispatchDriver cells = getObject(sheet, 0xEE);
    // A C++ standard exception raised inside the member must reach the caller as a
    // COleDispatchException.
    nxhost::injectFault("Range.Item", nxhost::FaultKind::StandardException);
    EXPECT_THROW(cells.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, 1, 1, std::string("x")),
                 COleDispatchException);
    // The snapshot still has the template's header text in A1, so the failed put changed nothing.
    EXPECT_EQ(cellText(*snapshot("MBD_PMIInformation1").sheet("PMIInformation"), 1, 1), "PMI信息列表") << "the cell was written";
}

TEST_F(ExcelWorkbook, ClosingAShownWorkbookTakesItsViewAway) {
    COleDispatchDriver application = startExcel();
    application.InvokeHelper(0x22E, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, true);
    COleDispatchDriver workbook = addWorkbook(application, templatePath());
    const std::string view = viewPathOf("MBD_PMIInformation1");
    ASSERT_TRUE(std::filesystem::exists(view));
    // Member 0x115 is called with three omitted arguments; afterwards the view file and the
    // instance's workbook entry must both be gone.
    workbook.InvokeHelper(0x115, DISPATCH_METHOD, VT_EMPTY, nullptr, omittedVariant(), omittedVariant(), omittedVariant());
    EXPECT_FALSE(std::filesystem::exists(view));
    EXPECT_TRUE(onlyInstance().workbooks.empty());
}

// A view is written again only after a call that may have changed its workbook: the program's
// release and a later refresh do not write the same large file twice.
TEST_F(ExcelWorkbook, AViewIsWrittenAgainOnlyAfterACallThatMayChangeItsWorkbook) {
    COleDispatchDriver application = startExcel();
    application.InvokeHelper(0x22E, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, true);
    COleDispatchDriver workbook = addWorkbook(application, templatePath());
    COleDispatchDriver sheet = getObject(workbook, 0x133);
    COleDispatchDriver cells = getObject(sheet, 0xEE);
    const std::string view = viewPathOf("MBD_PMIInformation1");
    // A mark in the view file shows whether it was written since.
    nxhost::testing::writeFile(view, "not written again");
    // The cell object from this get stays held until the final releases below, so its release is
    // among those that must not rewrite the view.
    COleDispatchDriver cell = getObject(cells, 0xAA, 3, 1);
    // A get alone must not mark the workbook as changed, so this refresh leaves the mark in place.
    nxhost::excel::refreshViews();
    EXPECT_EQ(nxhost::testing::readFile(view), "not written again") << "gets change nothing";

    cells.InvokeHelper(0xAA, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, 3, 1, std::string("001"));
    // After a put, the refresh rewrites the view with the new cell.
    nxhost::excel::refreshViews();
    EXPECT_EQ(cellText(*xlsx::Workbook::readFile(view).sheet("PMIInformation"), 3, 1), "001");

    // The mark is written again; nothing has changed since the last refresh, so the releases below
    // must leave it.
    nxhost::testing::writeFile(view, "not written again");
    cell.ReleaseDispatch();
    cells.ReleaseDispatch();
    sheet.ReleaseDispatch();
    workbook.ReleaseDispatch();
    application.ReleaseDispatch();  // the last reference: the instance refreshes its views
    EXPECT_EQ(nxhost::testing::readFile(view), "not written again");
}

// Adding with no arguments and adding with one omitted argument both make blank workbooks, named
// Book1 then Book2, and the first holds the single sheet Sheet1.
TEST_F(ExcelWorkbook, BlankWorkbooksAreNamedBookN) {
    COleDispatchDriver application = startExcel();
    COleDispatchDriver workbooks = getObject(application, 0x23C);
    LPDISPATCH first = nullptr;
    workbooks.InvokeHelper(0xB5, DISPATCH_METHOD, VT_DISPATCH, &first);
    // Each driver takes over its returned pointer, so both workbooks stay referenced while the
    // instance is inspected.
    COleDispatchDriver keepFirst(first, TRUE);
    LPDISPATCH second = nullptr;
    workbooks.InvokeHelper(0xB5, DISPATCH_METHOD, VT_DISPATCH, &second, omittedVariant());
    COleDispatchDriver keepSecond(second, TRUE);
    const auto info = onlyInstance();
    ASSERT_EQ(info.workbooks.size(), 2u);
    EXPECT_EQ(info.workbooks[0].name, "Book1");
    EXPECT_EQ(info.workbooks[1].name, "Book2");
    EXPECT_EQ(info.workbooks[0].sheets, std::vector<std::string>{"Sheet1"});
}

}  // namespace
