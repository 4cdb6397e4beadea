// The ExcelAutomation class against the strict Excel stand-in.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ExcelTestSupport.hxx"
#include "nxhost/Faults.hxx"
#include "platform/wide_text.h"
#include "platform/win_message_box.h"
#include "toolkit/pmi/ExcelAutomation.hpp"
#include "xlsx/Package.hxx"

namespace {

using namespace excel_test;
using zentrik::ExcelAutomation;

// The name the running instance gives the workbook made from the template. A second workbook from
// the same template is numbered 2.
constexpr const char* kWorkbook = "MBD_PMIInformation1";
constexpr const char* kSheet = "PMIInformation";

class ExcelAutomationTest : public ExcelTest {
protected:
    // An automation object with a workbook made from the template and its sheet selected.
    std::unique_ptr<ExcelAutomation> withTemplateSheet() {
        auto excel = std::make_unique<ExcelAutomation>();
        EXPECT_EQ(excel->OpenTemplate(templatePath()), 0);
        excel->SelectSheet(kSheet);
        return excel;
    }
    // The sheet as Excel holds it now.
    std::shared_ptr<xlsx::Worksheet> sheetNow(const std::string& name = kSheet) {
        // Reads a fresh snapshot on each call. book_ keeps that workbook alive so the returned
        // sheet and book_->styles() stay valid until the next call replaces it.
        book_ = std::make_unique<xlsx::Workbook>(snapshot(kWorkbook));
        return book_->sheet(name);
    }
    std::vector<std::string> windowsBoxTexts() {
        std::vector<std::string> texts;
        // The texts of the Windows message boxes shown so far, in the order they appeared.
        for (const auto& event : eventsOf(nxhost::EventKind::WindowsMessageBox)) texts.push_back(event.text);
        return texts;
    }

    std::unique_ptr<xlsx::Workbook> book_;
};

TEST_F(ExcelAutomationTest, StartsExcelHiddenAndReleasesItWithoutCallingIt) {
    {
        ExcelAutomation excel;
        EXPECT_TRUE(excel.IsRunning());
        const auto instance = onlyInstance();
        EXPECT_FALSE(instance.visible);
        EXPECT_TRUE(instance.workbooks.empty());
        // Both references must be released by the destructor for the hidden instance to end.
        EXPECT_EQ(instance.references, 2);  // the application and its workbooks
    }
    EXPECT_TRUE(nxhost::excel::instances().empty()) << "the hidden Excel outlived the object";
    EXPECT_TRUE(windowsBoxTexts().empty());
}

TEST_F(ExcelAutomationTest, ExcelThatCannotStartIsReportedAndTheHostGoesOn) {
    // Makes starting the server fail as if the class were not registered.
    nxhost::injectFault("CoCreateInstance", nxhost::FaultKind::ErrorStatus, static_cast<int>(REGDB_E_CLASSNOTREG));
    ExcelAutomation excel;
    EXPECT_FALSE(excel.IsRunning());
    EXPECT_EQ(windowsBoxTexts(), std::vector<std::string>{"Create Excel server failed!"});
    const auto boxes = eventsOf(nxhost::EventKind::WindowsMessageBox);
    EXPECT_EQ(boxes[0].code, static_cast<int>(MB_OK));
    EXPECT_FALSE(boxes[0].title.empty());
    EXPECT_EQ(nxhost::describe(boxes[0]), "[windows box] \"" + boxes[0].title + "\": Create Excel server failed!");

    // Each attempt to make a workbook tells the user again and makes nothing.
    EXPECT_EQ(excel.OpenTemplate(templatePath()), 2);
    // One box comes from the failed start and one from this attempt. An empty path returns 1
    // before any box is shown.
    EXPECT_EQ(windowsBoxTexts().size(), 2u);
    EXPECT_EQ(excel.OpenTemplate(""), 1);
    EXPECT_EQ(windowsBoxTexts().size(), 2u);
    // Anything else fails as a dispatch failure instead of touching a missing object.
    EXPECT_THROW(excel.SetVisible(true), COleDispatchException);
    EXPECT_THROW(excel.SelectSheet(kSheet), COleDispatchException);
    EXPECT_THROW(excel.SetCellText(1, 1, "x"), COleDispatchException);
    EXPECT_TRUE(nxhost::excel::instances().empty());
}

TEST_F(ExcelAutomationTest, OpenTemplateWithAnEmptyPathCallsNothing) {
    ExcelAutomation excel;
    EXPECT_EQ(excel.OpenTemplate(std::string()), 1);
    // A null pointer is treated like an empty string.
    EXPECT_EQ(excel.OpenTemplate(static_cast<const char*>(nullptr)), 1);
    EXPECT_TRUE(onlyInstance().workbooks.empty());
    EXPECT_THROW(excel.SelectSheet(kSheet), COleDispatchException) << "no worksheets without a workbook";
}

TEST_F(ExcelAutomationTest, OpenTemplateOfAMissingTemplateThrowsAndChangesNothing) {
    ExcelAutomation excel;
    // A missing template is reported by throwing, not by a return code.
    EXPECT_THROW(excel.OpenTemplate(install().data("nothing.xlsx")), COleDispatchException);
    EXPECT_TRUE(onlyInstance().workbooks.empty());
}

// What stands in a template's place and is no file (a folder, a link to a device, a pipe) is
// refused at once and named, and no workbook is made.
TEST_F(ExcelAutomationTest, OpenTemplateOfWhatIsNoFileRefusesIt) {
    // The same path is reused for each kind of non-file, so remove_all first clears what the
    // previous iteration made.
    const std::string path = install().data("odd.xlsx");
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_directories(path + "/inside"); },
        [&] { std::filesystem::create_symlink("/dev/null", path); },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
    };
    for (const auto& make : makers) {
        std::filesystem::remove_all(path);
        make();
        // The count is taken before this attempt, so only its own refusal is checked.
        const std::size_t refusedBefore = eventsOf(nxhost::EventKind::FileRefused).size();
        ExcelAutomation excel;
        EXPECT_THROW(excel.OpenTemplate(path), COleDispatchException);
        EXPECT_TRUE(onlyInstance().workbooks.empty());
        const std::vector<nxhost::HostEvent> refused = eventsOf(nxhost::EventKind::FileRefused);
        ASSERT_EQ(refused.size(), refusedBefore + 1);
        EXPECT_EQ(refused.back().title, path);
        EXPECT_EQ(refused.back().text, "not a regular file");
    }
}

TEST_F(ExcelAutomationTest, UseActiveSheetKeepsWritingIntoTheSheetSelectSheetChose) {
    // A template whose active sheet is not the one selected.
    xlsx::Workbook book = xlsx::Workbook::blank();
    // Makes "Other" the first sheet and the active one, with the selected sheet second.
    book.sheets()[0]->setName("Other");
    book.insertSheet(1, std::make_shared<xlsx::Worksheet>(kSheet));
    book.setActiveSheet(0);
    const std::string path = scratch_.file("two-sheets.xlsx");
    book.writeFile(path);

    ExcelAutomation excel;
    ASSERT_EQ(excel.OpenTemplate(path), 0);
    COleDispatchDriver selected = excel.SelectSheet(kSheet);
    // The driver returned is the active sheet's, but the following writes still go to the sheet
    // SelectSheet chose.
    COleDispatchDriver active = excel.UseActiveSheet();
    EXPECT_EQ(excel.SetCellText(3, 1, "001"), 0);
    std::string activeName;
    // The text read here must equal the active sheet's name.
    active.InvokeHelper(0x6E, DISPATCH_PROPERTYGET, VT_BSTR, &activeName);
    EXPECT_EQ(activeName, "Other");
    // The workbook made from "two-sheets.xlsx" takes the file's stem plus 1 as its name.
    xlsx::Workbook now = snapshot("two-sheets1");
    EXPECT_EQ(cellText(*now.sheet(kSheet), 3, 1), "001");
    EXPECT_TRUE(now.sheet("Other")->cells().empty());
}

TEST_F(ExcelAutomationTest, CellTextsKeepChineseTextAndNumbersAreWrittenAsText) {
    auto excel = withTemplateSheet();
    excel->SetCellText(2, 1, "所属视图");
    excel->SetCellText(2, 2, std::string("前视图 ⌀10"));
    excel->SetCellInt(2, 3, -42);
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // Values are written as text. Decimals of 0 turn 1/3 into "0", and −4 is treated like 0 (7.25
    // gives "7"). Twenty decimals show the stored binary value of 0.1. −0.125 at two decimals
    // gives "-0.12".
    const Case cases[] = {
        {2.5, 3, "2.500"}, {1.0 / 3, 0, "0"}, {-0.125, 2, "-0.12"}, {1e6, 1, "1000000.0"}, {7.25, -4, "7"}, {0.1, 20, "0.10000000000000000555"},
    };
    int column = 1;
    for (const Case& c : cases) excel->SetCellDouble(4, column++, c.value, c.decimals);

    const auto sheet = sheetNow();
    EXPECT_EQ(cellText(*sheet, 2, 1), "所属视图");
    EXPECT_EQ(cellText(*sheet, 2, 2), "前视图 ⌀10");
    // Integers are written as text as well.
    EXPECT_EQ(sheet->value({2, 3}), xlsx::CellValue::ofText("-42"));
    column = 1;
    for (const Case& c : cases) EXPECT_EQ(sheet->value({4, column++}), xlsx::CellValue::ofText(c.text)) << c.value;
}

TEST_F(ExcelAutomationTest, SelectRangeTakesOneCellARangeOrTheWholeText) {
    auto excel = withTemplateSheet();
    // The cell arguments count from the current range's top-left corner: B3 plus (1,1) is B3,
    // A5:C9 plus (2,2) is B6, and D2 plus (1,1) is D2.
    excel->SelectRange("B3");
    excel->SetCellText(1, 1, "at B3");
    excel->SelectRange("A5:C9");
    excel->SetCellText(2, 2, "at B6");
    excel->SelectRange("D2", "F4");
    excel->SetCellText(1, 1, "at D2");
    const auto sheet = sheetNow();
    EXPECT_EQ(cellText(*sheet, 3, 2), "at B3");
    EXPECT_EQ(cellText(*sheet, 6, 2), "at B6");
    EXPECT_EQ(cellText(*sheet, 2, 4), "at D2");
    // A text that starts with the colon is both corners, which Excel refuses.
    EXPECT_THROW(excel->SelectRange(":B3"), COleDispatchException);
    // Row 2, column 1 counted from D2 is D3.
    excel->SetCellText(2, 1, "D3");  // the failed call changed no member: the range still starts at D2
    EXPECT_EQ(cellText(*sheetNow(), 3, 4), "D3");
}

TEST_F(ExcelAutomationTest, SheetExistsComparesNamesExactly) {
    auto excel = withTemplateSheet();
    EXPECT_TRUE(excel->SheetExists(kSheet));
    EXPECT_FALSE(excel->SheetExists("pmiinformation"));
    EXPECT_FALSE(excel->SheetExists("PMIInformation "));
    EXPECT_FALSE(excel->SheetExists(nullptr));
}

TEST_F(ExcelAutomationTest, DeleteRowsClosesTheGap) {
    auto excel = withTemplateSheet();
    for (int row = 2; row <= 7; ++row) excel->SetCellInt(row, 1, row);
    // Deletes rows 3 through 5, both ends included. Rows 6 and 7 move up to 3 and 4, and row 5 is
    // left empty.
    excel->DeleteRows(3, 5);
    const auto sheet = sheetNow();
    EXPECT_EQ(cellText(*sheet, 1, 1), "PMI信息列表");
    EXPECT_EQ(cellText(*sheet, 2, 1), "2");
    EXPECT_EQ(cellText(*sheet, 3, 1), "6");
    EXPECT_EQ(cellText(*sheet, 4, 1), "7");
    EXPECT_TRUE(sheet->value({5, 1}).isEmpty());
    // Row 1 is written at A1, which shows DeleteRows put the range back on all cells.
    excel->SetCellText(1, 1, "cells again");  // the current range is all cells once more
    EXPECT_EQ(cellText(*sheetNow(), 1, 1), "cells again");
}

TEST_F(ExcelAutomationTest, MergeCellsAndMergeRange) {
    auto excel = withTemplateSheet();
    // The arguments are first row, first column, last row and last column, so this merges A2:D3.
    excel->MergeCells(2, 1, 3, 4);
    excel->MergeRange("F6:G8");
    excel->MergeRange("H9");  // one cell merges into nothing
    std::vector<std::string> merged;
    for (const auto& range : sheetNow()->merges()) merged.push_back(xlsx::formatCellRange(range));
    // A1:O1 comes from the template, and H9 adds no merge.
    EXPECT_EQ(merged, (std::vector<std::string>{"A1:O1", "A2:D3", "F6:G8"})) << "the template's heading is merged";
    excel->SetCellText(1, 1, "whole sheet again");
    EXPECT_EQ(cellText(*sheetNow(), 1, 1), "whole sheet again");
}

TEST_F(ExcelAutomationTest, AfterSetCellColorTheCurrentRangeIsThatCell) {
    auto excel = withTemplateSheet();
    // Excel gives colours as 0xBBGGRR while the styles report 0xRRGGBB, so 0x0000FF reads back as
    // 0xFF0000.
    excel->SetCellColor(2, 2, 0x0000FF);  // red, as Excel writes colours (0xBBGGRR)
    // The range is now B2, so (1,1) lands on B2 and A1 keeps the template heading.
    excel->SetCellText(1, 1, "written into B2");
    const auto sheet = sheetNow();
    EXPECT_EQ(cellText(*sheet, 2, 2), "written into B2");
    EXPECT_EQ(cellText(*sheet, 1, 1), "PMI信息列表");
    EXPECT_EQ(book_->styles().solidFillColour(sheet->style({2, 2})), 0xFF0000u);
    // A colour of −1 is refused with a throw.
    EXPECT_THROW(excel->SetCellColor(1, 1, -1), COleDispatchException);
}

TEST_F(ExcelAutomationTest, DeleteAndInsertColumnAddressRowOneOfTheCurrentRange) {
    auto excel = withTemplateSheet();
    // The template's titles are in row 2; whole columns move.
    excel->DeleteColumn(2);
    auto sheet = sheetNow();
    EXPECT_EQ(cellText(*sheet, 2, 1), "序号");
    EXPECT_EQ(cellText(*sheet, 2, 2), "所属视图");
    EXPECT_EQ(cellText(*sheet, 2, 14), "文字下值");
    EXPECT_TRUE(sheet->value({2, 15}).isEmpty());

    // Inserts a column before A, pushing every title one column to the right.
    excel->InsertColumn(1);
    sheet = sheetNow();
    EXPECT_TRUE(sheet->value({2, 1}).isEmpty());
    EXPECT_EQ(cellText(*sheet, 2, 2), "序号");
    EXPECT_EQ(cellText(*sheet, 2, 15), "文字下值");
}

TEST_F(ExcelAutomationTest, GetCellValueReadsWhatTheCellHolds) {
    auto excel = withTemplateSheet();
    VARIANT value;
    VariantInit(&value);
    // Row 2, column 3 of the template holds this title as a string.
    excel->GetCellValue(2, 3, value);
    ASSERT_EQ(value.vt, VT_BSTR);
    EXPECT_EQ(platform::bstrText(value.bstrVal), "所属视图");
    // The same VARIANT is reused: the string it held is freed before the empty result goes in, and
    // VariantClear releases whatever remains.
    excel->GetCellValue(20, 20, value);  // the text it held before is freed
    EXPECT_EQ(value.vt, VT_EMPTY);
    VariantClear(&value);
}

TEST_F(ExcelAutomationTest, SetCellValidationListReplacesTheCellsValidation) {
    auto excel = withTemplateSheet();
    // The second list replaces the first rather than adding a second validation. Its area is B3
    // and its formula is the list in quotes.
    excel->SetCellValidationList(3, 2, "是,否");
    excel->SetCellValidationList(3, 2, "A,B,C");
    // Shows that the validation call left the current range on all cells.
    excel->SetCellText(1, 1, "range is back on all cells");
    const auto sheet = sheetNow();
    ASSERT_EQ(sheet->validations().size(), 1u);
    const xlsx::DataValidation& validation = sheet->validations()[0];
    EXPECT_EQ(xlsx::formatCellRange(validation.areas.at(0)), "B3");
    EXPECT_EQ(validation.formula1, "\"A,B,C\"");
    EXPECT_NE(std::find(validation.attributes.begin(), validation.attributes.end(), xlsx::Attributes::value_type{"type", "list"}),
              validation.attributes.end());
    EXPECT_EQ(cellText(*sheet, 1, 1), "range is back on all cells");
}

TEST_F(ExcelAutomationTest, SaveAsWritesTheFileWithoutAsking) {
    auto excel = withTemplateSheet();
    excel->SetCellText(3, 1, "saved");
    // The path has no extension. SaveAs adds ".xlsx" and, with alerts off, overwrites the older
    // file without asking.
    const std::string path = scratch_.file("PMI report");
    nxhost::testing::writeFile(path + ".xlsx", "an older file");
    EXPECT_EQ(excel->SaveAs(path), 0);
    const auto instance = onlyInstance();
    EXPECT_FALSE(instance.displayAlerts);
    ASSERT_EQ(instance.workbooks.size(), 1u);
    EXPECT_EQ(instance.workbooks[0].name, "PMI report.xlsx");
    EXPECT_EQ(instance.workbooks[0].savedPath, path + ".xlsx");
    const xlsx::Workbook saved = xlsx::Workbook::readFile(path + ".xlsx");
    EXPECT_EQ(cellText(*saved.sheet(kSheet), 3, 1), "saved");
    // A missing folder makes the save throw.
    EXPECT_THROW(excel->SaveAs(scratch_.file("no/folder/x.xlsx")), COleDispatchException);
}

TEST_F(ExcelAutomationTest, CopySheetAndDeleteSheet) {
    auto excel = std::make_unique<ExcelAutomation>();
    ASSERT_EQ(excel->OpenTemplate(templatePath()), 0);
    COleDispatchDriver sheet = excel->SelectSheet(kSheet);
    // Each copy goes right after the selected sheet and becomes active, so "(3)" sits before
    // "(2)".
    excel->CopySheet(sheet);
    excel->CopySheet(sheet);
    auto workbook = onlyInstance().workbooks.at(0);
    EXPECT_EQ(workbook.sheets, (std::vector<std::string>{kSheet, "PMIInformation (3)", "PMIInformation (2)"}));
    EXPECT_EQ(workbook.activeSheet, "PMIInformation (3)");
    EXPECT_EQ(cellText(*sheetNow("PMIInformation (2)"), 2, 1), "序号");

    // Sheets are numbered from 1, so deleting sheet 2 twice removes both copies.
    excel->DeleteSheet(2);
    excel->DeleteSheet(2);
    EXPECT_EQ(onlyInstance().workbooks.at(0).sheets, std::vector<std::string>{kSheet});
    EXPECT_THROW(excel->DeleteSheet(1), COleDispatchException) << "the last sheet was deleted";
    // An index past the last sheet throws as well.
    EXPECT_THROW(excel->DeleteSheet(5), COleDispatchException);
}

TEST_F(ExcelAutomationTest, ProtectedSheetRefusesWritesUntilUnprotected) {
    auto excel = withTemplateSheet();
    excel->ProtectSheet();
    // A write to a protected sheet throws and leaves the cell empty.
    EXPECT_THROW(excel->SetCellText(3, 1, "refused"), COleDispatchException);
    auto sheet = sheetNow();
    EXPECT_TRUE(sheet->isProtected());
    EXPECT_TRUE(sheet->value({3, 1}).isEmpty());
    excel->UnprotectSheet();
    excel->SetCellText(3, 1, "allowed");
    sheet = sheetNow();
    EXPECT_FALSE(sheet->isProtected());
    EXPECT_EQ(cellText(*sheet, 3, 1), "allowed");
}

TEST_F(ExcelAutomationTest, InsertPictureEmbedsThePicture) {
    // These bytes are written out as the picture file. The package check below expects the
    // embedded image to have exactly this size.
    static const unsigned char kPng[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
        0x0C, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9,
        0xFE, 0x92, 0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const std::string picture = scratch_.file("mark.png");
    nxhost::testing::writeFile(picture, std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
    auto excel = withTemplateSheet();
    // The drawing stores positions in EMUs, 12700 to the point: 800 points is 10160000 and a top
    // of 20 points is 254000.
    excel->InsertPicture(10, 20, picture);
    EXPECT_THROW(excel->InsertPicture(0, 0, scratch_.file("missing.png")), COleDispatchException);
    nxhost::testing::writeFile(scratch_.file("notes.png"), "not a picture");
    EXPECT_THROW(excel->InsertPicture(0, 0, scratch_.file("notes.png")), COleDispatchException);

    const std::string copy = scratch_.file("with-picture.xlsx");
    // The picture exists only in the running workbook, so a copy is written out to inspect its
    // parts.
    nxhost::excel::writeWorkbookCopy(onlyInstance().id, kWorkbook, copy);
    const xlsx::Package package = xlsx::Package::readFile(copy);
    ASSERT_TRUE(package.has("xl/media/image1.png"));
    EXPECT_EQ(package.part("xl/media/image1.png").size(), sizeof kPng);
    ASSERT_TRUE(package.has("xl/drawings/drawing1.xml"));
    const std::string drawing = package.part("xl/drawings/drawing1.xml");
    EXPECT_NE(drawing.find("cx=\"10160000\""), std::string::npos) << "800 points wide";
    EXPECT_NE(drawing.find("y=\"254000\""), std::string::npos) << "20 points from the top";
}

TEST_F(ExcelAutomationTest, CloseWorkbookClosesTheWorkbooks) {
    auto excel = withTemplateSheet();
    excel->CloseWorkbook();
    EXPECT_TRUE(onlyInstance().workbooks.empty());
    // With no workbook left, writing throws.
    EXPECT_THROW(excel->SetCellText(1, 1, "x"), COleDispatchException);
}

TEST_F(ExcelAutomationTest, InitComSucceedsOnTheHostThreadAndReportsAFailure) {
    ExcelAutomation excel;
    EXPECT_EQ(excel.InitCom(), 0);
    EXPECT_TRUE(windowsBoxTexts().empty());
    // After a mode-change fault InitCom returns 1 and shows a box. On the host thread it returns 0
    // silently.
    nxhost::injectFault("CoInitialize", nxhost::FaultKind::ErrorStatus, static_cast<int>(RPC_E_CHANGED_MODE));
    EXPECT_EQ(excel.InitCom(), 1);
    EXPECT_EQ(windowsBoxTexts(), std::vector<std::string>{"Fail to initialize COM!"});
}

TEST_F(ExcelAutomationTest, ExportedWorkbooksStayShownAfterTheObjectIsGone) {
    const std::vector<std::string> titles = {"序号", "标识", "所属视图"};
    {
        ExcelAutomation excel;
        // The first workbook stays open while the second opens, which is why the second is
        // numbered 2.
        for (int exportNumber = 0; exportNumber < 2; ++exportNumber) {
            ASSERT_EQ(excel.OpenTemplate(templatePath()), 0);
            // Showing the instance hands its workbooks to the user, so they remain after the
            // object releases every reference.
            excel.SetVisible(true);
            COleDispatchDriver sheet = excel.SelectSheet(kSheet);
            excel.UseActiveSheet();
            for (std::size_t i = 0; i < titles.size(); ++i) excel.SetCellText(2, static_cast<int>(i) + 1, titles[i]);
            excel.SetCellText(3, 1, "001");
        }
    }
    const auto instance = onlyInstance();
    EXPECT_TRUE(instance.visible);
    EXPECT_EQ(instance.references, 0);
    ASSERT_EQ(instance.workbooks.size(), 2u);
    EXPECT_EQ(instance.workbooks[1].name, "MBD_PMIInformation2");
    for (const auto& workbook : instance.workbooks) {
        // The shown workbook's contents are read from viewPath.
        const xlsx::Workbook shown = xlsx::Workbook::readFile(workbook.viewPath);
        const auto sheet = shown.sheet(kSheet);
        for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(cellText(*sheet, 2, static_cast<int>(i) + 1), titles[i]);
        EXPECT_EQ(cellText(*sheet, 3, 1), "001");
    }
}

}  // namespace
