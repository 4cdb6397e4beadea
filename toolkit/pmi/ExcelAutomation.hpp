// Drives Excel as an automation server, late-bound by the member numbers of Excel's object library:
// makes a workbook from a template, picks a sheet, writes cells, and offers further sheet operations
// (read and colour cells, merge, delete and insert rows and columns, copy and delete sheets, insert
// a picture, list validation, protection, save and close).
//
// Calling order is the caller's duty: OpenTemplate before anything that works on the workbook, and
// SelectSheet, SelectSheetByIndex or UseActiveSheet before anything that works on a sheet or range.
// Any call Excel refuses throws COleDispatchException; so does a call that needs an object this class
// does not hold yet. Nothing is caught here: the caller decides what a failure means.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ole_dispatch_driver.h"

namespace zentrik {

class ExcelAutomation {
public:
    // Starts a hidden Excel. When Excel cannot be started the user is told "Create Excel server
    // failed!" and the object is made without Excel (IsRunning answers false); the host goes on.
    ExcelAutomation();
    // Releases every reference. Excel is never asked to quit: a hidden instance ends with its last
    // reference, a visible one stays open for the user with its unsaved workbooks.
    ~ExcelAutomation();
    ExcelAutomation(const ExcelAutomation&) = delete;
    ExcelAutomation& operator=(const ExcelAutomation&) = delete;

    bool IsRunning() const { return application.m_lpDispatch != nullptr; }

    // Enters the calling thread into COM. 0 when it is in (also when it already was); otherwise the
    // user is told "Fail to initialize COM!" and the answer is 1. The host has done this for its UI
    // thread already.
    int InitCom();

    // Shows or hides Excel's window. Returns 1.
    int SetVisible(bool visible);

    // A new workbook made from the template file, and its worksheets. 1 for an empty path (nothing is
    // called), 2 when Excel is not running (the user is told again), 0 when the workbook was made.
    int OpenTemplate(const std::string& path);
    int OpenTemplate(const char* path);

    // The worksheet of that name (or 1-based position, which is also activated) becomes the current
    // sheet and all its cells the current range. Returns a driver with a reference of its own.
    COleDispatchDriver SelectSheet(const std::string& name);
    COleDispatchDriver SelectSheet(const char* name);
    COleDispatchDriver SelectSheetByIndex(int index);
    // The workbook's active sheet becomes the current sheet; the current range stays where it was.
    COleDispatchDriver UseActiveSheet();
    // All cells of the current sheet become the current range.
    COleDispatchDriver UseSheetCells();

    // Writes a text into the cell at row, column (from 1) of the current range. Returns 0.
    int SetCellText(int row, int column, const std::string& text);
    int SetCellText(int row, int column, const char* text);
    int SetCellInt(int row, int column, std::int32_t value);
    // The value with that many decimals, as a text ("2.500" for 2.5 and 3). Fewer than 0 count as 0.
    int SetCellDouble(int row, int column, double value, int decimals);
    // Lets the cell take only the items of the comma-separated list.
    int SetCellValidationList(int row, int column, const char* list);

    // Range of the current sheet from one corner to the other ("A1", "C5").
    COleDispatchDriver SelectRange(const std::string& first, const std::string& second);
    // "A1:C5", or one cell "B3"; a text without a colon after its first character names both corners.
    COleDispatchDriver SelectRange(const std::string& text);
    int MergeRange(const std::string& text);
    int MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn);

    // Saves the workbook under the path, without asking about an existing file. Returns 0.
    int SaveAs(const std::string& path);
    int SaveAs(const char* path);
    // Copies the current sheet after the given one.
    int CopySheet(const COleDispatchDriver& after);
    int DeleteSheet(int index);
    int DeleteRows(int firstRow, int lastRow);
    // Columns are addressed in row 1 of the current range.
    int DeleteColumn(int column);
    int InsertColumn(int column);
    int CloseWorkbook();
    // The cell's value; value must be initialised (VariantInit) and is cleared first.
    int GetCellValue(int row, int column, VARIANT& value);
    // Embeds the picture at left, top (points) in 800 by 600 points.
    int InsertPicture(double left, double top, const std::string& file);
    void ProtectSheet();
    void UnprotectSheet();
    // Fills the cell with the colour (Excel's 0xBBGGRR); the current range stays on that cell.
    int SetCellColor(int row, int column, int colour);
    // Whether a sheet has exactly that name (letter case counts); leaves the current sheet on the
    // matching sheet, or on the last one.
    bool SheetExists(const char* name);

private:
    COleDispatchDriver application;
    COleDispatchDriver workbooks;
    COleDispatchDriver workbook;
    COleDispatchDriver worksheets;
    COleDispatchDriver worksheet;
    COleDispatchDriver range;
    COleDispatchDriver interior;
};

}  // namespace zentrik
