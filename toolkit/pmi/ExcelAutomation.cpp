/*
 * Implements ExcelAutomation as late-bound IDispatch calls: every Excel member is invoked through
 * InvokeHelper by its member number on one of the drivers the class holds. attachGet and
 * attachCell move each object Excel returns into a driver, which then owns that reference. The
 * range driver is shared state. Most cell and range operations first narrow it to a cell, a row or
 * a column, and afterwards reset it to all cells of the current worksheet, so the next SetCellText
 * again counts rows and columns from A1. SelectRange and SetCellColor leave it narrowed.
 */
#include "toolkit/pmi/ExcelAutomation.hpp"

#include "common/FormattedText.hpp"
#include "platform/com_runtime.h"
#include "platform/win_message_box.h"

namespace zentrik {

namespace {

// Member numbers of Excel's object library.
namespace dispid {
// Each number has meaning only on the interface it is invoked on, so equal values such as 0xAA for
// Worksheets.Item and Range.Item, or 0x115 for both Close members, do not clash.
constexpr DISPID kApplicationWorkbooks = 0x23C;
constexpr DISPID kApplicationVisible = 0x22E;
constexpr DISPID kApplicationDisplayAlerts = 0x157;
constexpr DISPID kWorkbooksAdd = 0xB5;
constexpr DISPID kWorkbooksClose = 0x115;
constexpr DISPID kWorkbookWorksheets = 0x1EE;
constexpr DISPID kWorkbookActiveSheet = 0x133;
constexpr DISPID kWorkbookSaveAs = 0x11C;
constexpr DISPID kWorkbookClose = 0x115;
constexpr DISPID kWorksheetsItem = 0xAA;
constexpr DISPID kWorksheetsCount = 0x76;
constexpr DISPID kWorksheetCells = 0xEE;
constexpr DISPID kWorksheetRange = 0xC5;
constexpr DISPID kWorksheetActivate = 0x130;
constexpr DISPID kWorksheetCopy = 0x227;
constexpr DISPID kWorksheetDelete = 0x75;
constexpr DISPID kWorksheetName = 0x6E;
constexpr DISPID kWorksheetProtect = 0x11A;
constexpr DISPID kWorksheetUnprotect = 0x11D;
constexpr DISPID kWorksheetShapes = 0x561;
constexpr DISPID kShapesAddPicture = 0x6BB;
constexpr DISPID kRangeItem = 0xAA;
constexpr DISPID kRangeValue = 0x6;
constexpr DISPID kRangeEntireRow = 0xF7;
constexpr DISPID kRangeEntireColumn = 0xF6;
constexpr DISPID kRangeDelete = 0x75;
constexpr DISPID kRangeInsert = 0xFC;
constexpr DISPID kRangeMerge = 0x234;
constexpr DISPID kRangeResize = 0x100;
constexpr DISPID kRangeValidation = 0x56B;
constexpr DISPID kRangeInterior = 0x81;
constexpr DISPID kValidationDelete = 0x75;
constexpr DISPID kValidationAdd = 0xB5;
constexpr DISPID kInteriorColor = 0x63;
}  // namespace dispid

constexpr const char* kExcelProgramId = "Excel.Application";
constexpr const char* kServerFailedMessage = "Create Excel server failed!";
constexpr const char* kComFailedMessage = "Fail to initialize COM!";
// ProtectSheet and UnprotectSheet both pass this same text, so a sheet protected by ProtectSheet
// can be unprotected by UnprotectSheet.
constexpr const char* kSheetPassword = "739";

// Excel's constants for the arguments passed here.
constexpr int kValidateList = 3;
constexpr int kAlertStop = 1;
constexpr int kBetween = 1;
constexpr int kNoChange = 1;          // access mode of SaveAs
constexpr int kUserResolution = 1;    // conflict resolution of SaveAs
constexpr short kShiftUp = -4162;
constexpr short kShiftLeft = -4159;
constexpr float kPictureWidth = 800.0f;
constexpr float kPictureHeight = 600.0f;

// The omitted optional argument: type VT_ERROR with DISP_E_PARAMNOTFOUND. One exists for the whole
// library, set before any code runs and cleared when the library is unloaded.
struct OmittedArgument {
    OmittedArgument() {
        VariantInit(&value);
        value.vt = VT_ERROR;
        value.scode = DISP_E_PARAMNOTFOUND;
    }
    ~OmittedArgument() { VariantClear(&value); }
    OmittedArgument(const OmittedArgument&) = delete;
    OmittedArgument& operator=(const OmittedArgument&) = delete;
    VARIANT value;
};
// Used by CopySheet as the omitted Before argument, so that the After argument alone decides where
// the copy goes.
OmittedArgument covOptional;

// The same value, made where a method builds its own.
VARIANT omittedArgument() {
    // A VT_ERROR variant holds no resource, so returning it by value and passing the copy several
    // times needs no VariantClear.
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
    return value;
}

// Calls a get that returns an object and attaches it to the driver, releasing what it held before.
// When the call fails the driver is left as it was.
template <typename... Arguments>
void attachGet(COleDispatchDriver& target, COleDispatchDriver& from, DISPID member, const Arguments&... arguments) {
    LPDISPATCH result = nullptr;
    from.InvokeHelper(member, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, arguments...);
    // Target and source may be the same driver, as in attachGet(range, range, ...): the get
    // finishes before AttachDispatch releases the old object. Attaching with auto-release makes
    // the driver release the new reference on its next attach or on destruction.
    target.AttachDispatch(result, TRUE);
}

// Range.Item hands its cell back inside a variant; the range is the variant's object.
void attachCell(COleDispatchDriver& target, COleDispatchDriver& from, int row, int column) {
    VARIANT cell;
    VariantInit(&cell);
    from.InvokeHelper(dispid::kRangeItem, DISPATCH_PROPERTYGET, VT_VARIANT, &cell, row, column);
    // A result that is not an object is cleared and turned into an exception, and the target keeps
    // its old object.
    if (cell.vt != VT_DISPATCH || cell.pdispVal == nullptr) {
        VariantClear(&cell);
        throw COleDispatchException(DISP_E_TYPEMISMATCH, "Excel returned no cell.");
    }
    target.AttachDispatch(cell.pdispVal, TRUE);  // the variant's reference moves to the driver
}

}  // namespace

ExcelAutomation::ExcelAutomation() {
    // When CreateDispatch fails, workbooks is never fetched and Excel is not hidden, so every
    // later call that needs Excel finds no object.
    if (!application.CreateDispatch(kExcelProgramId)) {
        // The host process must not end with the command: the caller goes on without Excel.
        AfxMessageBox(kServerFailedMessage, MB_OK);
        return;
    }
    // Workbooks is fetched once and kept for OpenTemplate and CloseWorkbook.
    attachGet(workbooks, application, dispid::kApplicationWorkbooks);
    SetVisible(false);
}

ExcelAutomation::~ExcelAutomation() {
    // Releases from the narrowest object to the application, so no child still holds a reference
    // when the application's reference is let go.
    range.ReleaseDispatch();
    worksheet.ReleaseDispatch();
    worksheets.ReleaseDispatch();
    workbook.ReleaseDispatch();
    workbooks.ReleaseDispatch();
    application.ReleaseDispatch();
}

int ExcelAutomation::InitCom() {
    const HRESULT status = CoInitialize(nullptr);
    // S_FALSE means the thread was already in COM. Both it and S_OK count as success, while any
    // other status, such as a thread entered in another apartment mode, is reported.
    if (status == S_OK || status == S_FALSE) return 0;
    AfxMessageBox(kComFailedMessage, MB_OK);
    return 1;
}

int ExcelAutomation::SetVisible(bool visible) {
    application.InvokeHelper(dispid::kApplicationVisible, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, visible);
    return 1;
}

int ExcelAutomation::OpenTemplate(const std::string& path) {
    if (path.empty()) return 1;
    if (!IsRunning()) {
        AfxMessageBox(kServerFailedMessage, MB_OK);
        return 2;
    }
    LPDISPATCH added = nullptr;
    // Workbooks.Add with a file makes a new, unsaved workbook based on that file, so the template
    // on disk is never written by SaveAs under another name.
    workbooks.InvokeHelper(dispid::kWorkbooksAdd, DISPATCH_METHOD, VT_DISPATCH, &added, path);
    workbook.AttachDispatch(added, TRUE);
    attachGet(worksheets, workbook, dispid::kWorkbookWorksheets);
    return 0;
}

int ExcelAutomation::OpenTemplate(const char* path) { return OpenTemplate(std::string(path ? path : "")); }

COleDispatchDriver ExcelAutomation::SelectSheet(const std::string& name) {
    // Unlike SelectSheetByIndex, the sheet is not activated, so Excel's active sheet can differ
    // from the current one.
    attachGet(worksheet, worksheets, dispid::kWorksheetsItem, name);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return worksheet;
}

COleDispatchDriver ExcelAutomation::SelectSheet(const char* name) { return SelectSheet(std::string(name ? name : "")); }

COleDispatchDriver ExcelAutomation::SelectSheetByIndex(int index) {
    attachGet(worksheet, worksheets, dispid::kWorksheetsItem, index);
    worksheet.InvokeHelper(dispid::kWorksheetActivate, DISPATCH_METHOD, VT_EMPTY, nullptr);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return worksheet;
}

COleDispatchDriver ExcelAutomation::UseActiveSheet() {
    attachGet(worksheet, workbook, dispid::kWorkbookActiveSheet);
    return worksheet;
}

COleDispatchDriver ExcelAutomation::UseSheetCells() {
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return range;
}

int ExcelAutomation::SetCellText(int row, int column, const std::string& text) {
    // Range.Item counts from the current range's top-left cell. After SetCellColor(5, 3, ...) has
    // left the range on C5, SetCellText(2, 2, ...) writes D6, not B2.
    range.InvokeHelper(dispid::kRangeItem, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, row, column, text);
    return 0;
}

int ExcelAutomation::SetCellText(int row, int column, const char* text) {
    return SetCellText(row, column, std::string(text ? text : ""));
}

int ExcelAutomation::SetCellInt(int row, int column, std::int32_t value) {
    return SetCellText(row, column, std::to_string(value));
}

int ExcelAutomation::SetCellDouble(int row, int column, double value, int decimals) {
    // Fixed-point with the given number of places.
    return SetCellText(row, column, formatText("%.*f", decimals < 0 ? 0 : decimals, value));
}

int ExcelAutomation::SetCellValidationList(int row, int column, const char* list) {
    // The cell is addressed relative to the current range, and the range then stays on that single
    // cell until it is reset below.
    attachCell(range, range, row, column);
    COleDispatchDriver validation;
    attachGet(validation, range, dispid::kRangeValidation);
    // Any earlier rule is deleted first, so Add always starts from a cell without validation.
    validation.InvokeHelper(dispid::kValidationDelete, DISPATCH_METHOD, VT_EMPTY, nullptr);
    // In order: list type, stop alert, between operator, the list as first formula, and an empty
    // second formula.
    validation.InvokeHelper(dispid::kValidationAdd, DISPATCH_METHOD, VT_EMPTY, nullptr, kValidateList, kAlertStop, kBetween,
                            std::string(list ? list : ""), std::string());
    validation.ReleaseDispatch();
    // Resets the range to all cells, so later calls count from A1 again.
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return 0;
}

COleDispatchDriver ExcelAutomation::SelectRange(const std::string& first, const std::string& second) {
    attachGet(range, worksheet, dispid::kWorksheetRange, first, second);
    return range;
}

COleDispatchDriver ExcelAutomation::SelectRange(const std::string& text) {
    const std::size_t colon = text.find(':');
    // "A1:C5" splits into "A1" and "C5", while "B3" becomes "B3" and "B3". A text starting with a
    // colon is passed whole as both corners.
    if (colon == std::string::npos || colon == 0) return SelectRange(text, text);
    return SelectRange(text.substr(0, colon), text.substr(colon + 1));
}

int ExcelAutomation::MergeRange(const std::string& text) {
    SelectRange(text);
    // Merge is passed 0 for its Across argument, so the whole block becomes one cell rather than
    // one merged cell per row.
    range.InvokeHelper(dispid::kRangeMerge, DISPATCH_METHOD, VT_EMPTY, nullptr, 0);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return 0;
}

int ExcelAutomation::MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn) {
    // Starting from all cells makes the coordinates absolute, unlike SetCellText's.
    attachGet(range, worksheet, dispid::kWorksheetCells);
    COleDispatchDriver block;
    attachCell(block, range, firstRow, firstColumn);
    // Resize grows the top-left cell into the block, so rows 2 to 4 and columns 1 to 3 give a 3 by
    // 3 block at A2:C4.
    attachGet(block, block, dispid::kRangeResize, lastRow - firstRow + 1, lastColumn - firstColumn + 1);
    block.InvokeHelper(dispid::kRangeMerge, DISPATCH_METHOD, VT_EMPTY, nullptr, 0);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return 0;
}

int ExcelAutomation::SaveAs(const std::string& path) {
    // Alerts stay off after this call; nothing here turns them back on.
    application.InvokeHelper(dispid::kApplicationDisplayAlerts, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, false);
    const VARIANT omitted = omittedArgument();
    // The arguments follow Excel's SaveAs order. Only the file name, the access mode and the
    // conflict resolution are given, and the rest are omitted.
    workbook.InvokeHelper(dispid::kWorkbookSaveAs, DISPATCH_METHOD, VT_EMPTY, nullptr, path, omitted, omitted, omitted, omitted,
                          omitted, kNoChange, kUserResolution, omitted, omitted, omitted);
    return 0;
}

int ExcelAutomation::SaveAs(const char* path) { return SaveAs(std::string(path ? path : "")); }

int ExcelAutomation::CopySheet(const COleDispatchDriver& after) {
    // Before is omitted and After receives the other sheet's raw dispatch pointer, so the copy is
    // placed behind that sheet.
    worksheet.InvokeHelper(dispid::kWorksheetCopy, DISPATCH_METHOD, VT_EMPTY, nullptr, covOptional.value, after.m_lpDispatch);
    return 0;
}

int ExcelAutomation::DeleteSheet(int index) {
    COleDispatchDriver sheet;
    // The index is 1-based and counted among worksheets. The sheet's driver is released when the
    // function ends.
    attachGet(sheet, worksheets, dispid::kWorksheetsItem, index);
    sheet.InvokeHelper(dispid::kWorksheetDelete, DISPATCH_METHOD, VT_EMPTY, nullptr);
    return 0;
}

int ExcelAutomation::DeleteRows(int firstRow, int lastRow) {
    // Rows 3 to 5 select A3:A5, and EntireRow widens that to whole rows. Because Range works on
    // the sheet, the row numbers are absolute.
    SelectRange("A" + std::to_string(firstRow), "A" + std::to_string(lastRow));
    attachGet(range, range, dispid::kRangeEntireRow);
    range.InvokeHelper(dispid::kRangeDelete, DISPATCH_METHOD, VT_EMPTY, nullptr, kShiftUp);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return 0;
}

int ExcelAutomation::DeleteColumn(int column) {
    // With the range on all cells, column 2 addresses B1 and so deletes column B.
    attachCell(range, range, 1, column);
    attachGet(range, range, dispid::kRangeEntireColumn);
    range.InvokeHelper(dispid::kRangeDelete, DISPATCH_METHOD, VT_EMPTY, nullptr, kShiftLeft);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return 0;
}

int ExcelAutomation::InsertColumn(int column) {
    attachCell(range, range, 1, column);
    attachGet(range, range, dispid::kRangeEntireColumn);
    // The new column is inserted before the addressed one, which moves one place to the right.
    range.InvokeHelper(dispid::kRangeInsert, DISPATCH_METHOD, VT_EMPTY, nullptr, kShiftLeft);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return 0;
}

int ExcelAutomation::CloseWorkbook() {
    const VARIANT omitted = omittedArgument();
    // The workbook is closed with every optional argument omitted, and then Workbooks.Close closes
    // whatever other workbooks remain in this Excel.
    workbook.InvokeHelper(dispid::kWorkbookClose, DISPATCH_METHOD, VT_EMPTY, nullptr, omitted, omitted, omitted);
    workbooks.InvokeHelper(dispid::kWorkbooksClose, DISPATCH_METHOD, VT_EMPTY, nullptr);
    return 0;
}

int ExcelAutomation::GetCellValue(int row, int column, VARIANT& value) {
    // Resetting first makes row and column absolute. The range is reset again afterwards for the
    // calls that follow.
    attachGet(range, worksheet, dispid::kWorksheetCells);
    attachCell(range, range, row, column);
    range.InvokeHelper(dispid::kRangeValue, DISPATCH_PROPERTYGET, VT_VARIANT, &value);
    attachGet(range, worksheet, dispid::kWorksheetCells);
    return 0;
}

int ExcelAutomation::InsertPicture(double left, double top, const std::string& file) {
    COleDispatchDriver shapes;
    attachGet(shapes, worksheet, dispid::kWorksheetShapes);
    // The position is converted to float, and the size is fixed at kPictureWidth by
    // kPictureHeight.
    shapes.InvokeHelper(dispid::kShapesAddPicture, DISPATCH_METHOD, VT_EMPTY, nullptr, file, 1, 1, static_cast<float>(left),
                        static_cast<float>(top), kPictureWidth, kPictureHeight);
    return 0;
}

void ExcelAutomation::ProtectSheet() {
    const VARIANT omitted = omittedArgument();
    // Only the password is given; Protect's other options are omitted, so Excel applies its
    // defaults.
    worksheet.InvokeHelper(dispid::kWorksheetProtect, DISPATCH_METHOD, VT_EMPTY, nullptr, kSheetPassword, omitted, omitted,
                           omitted, omitted);
}

void ExcelAutomation::UnprotectSheet() {
    worksheet.InvokeHelper(dispid::kWorksheetUnprotect, DISPATCH_METHOD, VT_EMPTY, nullptr, kSheetPassword);
}

int ExcelAutomation::SetCellColor(int row, int column, int colour) {
    // The coordinates are absolute, and the interior driver is kept as a member until the next
    // colour call or destruction.
    attachGet(range, worksheet, dispid::kWorksheetCells);
    attachCell(range, range, row, column);
    attachGet(interior, range, dispid::kRangeInterior);
    interior.InvokeHelper(dispid::kInteriorColor, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, colour);
    return 0;
}

bool ExcelAutomation::SheetExists(const char* name) {
    const std::string wanted = name ? name : "";
    int count = 0;
    // With zero sheets the loop does not run, the answer is false and the current sheet stays as
    // it was.
    worksheets.InvokeHelper(dispid::kWorksheetsCount, DISPATCH_PROPERTYGET, VT_I4, &count);
    for (int i = 1; i <= count; ++i) {
        // Only the worksheet moves, while the range still belongs to the sheet that was current
        // before, until a SelectSheet or UseSheetCells call.
        attachGet(worksheet, worksheets, dispid::kWorksheetsItem, i);
        std::string sheetName;
        worksheet.InvokeHelper(dispid::kWorksheetName, DISPATCH_PROPERTYGET, VT_BSTR, &sheetName);
        // The comparison is exact byte equality of the two texts.
        if (sheetName == wanted) return true;
    }
    return false;
}

}  // namespace zentrik
