/*
 * Turns the weak references held by the Excel objects into strong ones for the length of a call.
 * It fails with Excel's deleted-object message when the workbook or sheet is gone, and adds
 * protection checks for changes.
 */
#include "SheetRef.hxx"

#include "ExcelError.hxx"

namespace nxhost::excel {

namespace {

constexpr const char* kGone = "The object has been deleted.";

bool isProtectedFor(const xlsx::Worksheet& sheet, const char* what) {
    if (!sheet.protection()) return false;
    // A protection flag counts as on only when it is "1" or "true"; a missing flag, or no
    // protection at all, leaves the sheet open.
    for (const auto& [name, value] : *sheet.protection())
        if (name == what) return value == "1" || value == "true";
    return false;
}

}  // namespace

std::shared_ptr<OpenWorkbook> WorkbookRef::get() const {
    std::shared_ptr<OpenWorkbook> workbook = workbook_.lock();
    if (!workbook) throw ExcelError(kGone);
    return workbook;
}

LockedSheet SheetRef::get() const {
    LockedSheet locked{workbook_.lock(), sheet_.lock()};
    // A deleted sheet may still be alive while no longer in the workbook, so its index is checked
    // as well.
    if (!locked.workbook || !locked.sheet || locked.workbook->book.indexOf(*locked.sheet) < 0) throw ExcelError(kGone);
    return locked;
}

LockedSheet SheetRef::getForChange() const {
    LockedSheet locked = get();
    if (isProtectedFor(*locked.sheet, "sheet"))
        throw ExcelError("The sheet \"" + locked.sheet->name() + "\" is protected. Unprotect it to change its cells.");
    return locked;
}

LockedSheet SheetRef::getForObjects() const {
    LockedSheet locked = get();
    if (isProtectedFor(*locked.sheet, "objects"))
        throw ExcelError("The sheet \"" + locked.sheet->name() + "\" is protected. Unprotect it to add pictures.");
    return locked;
}

}  // namespace nxhost::excel
