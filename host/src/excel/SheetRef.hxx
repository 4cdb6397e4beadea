// How an object of the Excel stand-in refers to a workbook or a sheet: weakly, so that a closed
// workbook or a deleted sheet makes the objects that refer to it fail instead of keeping it alive.
#pragma once

#include <memory>

#include "OpenWorkbook.hxx"

namespace nxhost::excel {

class WorkbookRef {
public:
    explicit WorkbookRef(const std::shared_ptr<OpenWorkbook>& workbook) : workbook_(workbook) {}
    // Throws ExcelError when the workbook was closed.
    std::shared_ptr<OpenWorkbook> get() const;

private:
    std::weak_ptr<OpenWorkbook> workbook_;
};

struct LockedSheet {
    std::shared_ptr<OpenWorkbook> workbook;
    std::shared_ptr<xlsx::Worksheet> sheet;
};

class SheetRef {
public:
    SheetRef(const std::shared_ptr<OpenWorkbook>& workbook, const std::shared_ptr<xlsx::Worksheet>& sheet)
        : workbook_(workbook), sheet_(sheet) {}
    // Throws ExcelError when the workbook was closed or the sheet deleted.
    LockedSheet get() const;
    // Throws ExcelError when the sheet's cells are protected.
    LockedSheet getForChange() const;
    // Throws ExcelError when the sheet's drawing objects are protected.
    LockedSheet getForObjects() const;

private:
    std::weak_ptr<OpenWorkbook> workbook_;
    std::weak_ptr<xlsx::Worksheet> sheet_;
};

}  // namespace nxhost::excel
