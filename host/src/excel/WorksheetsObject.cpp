/*
 * Serves the Worksheets collection of one workbook through WorkbookRef. Item returns a new
 * WorksheetObject found by name or by 1-based position, and Count gives the number of sheets.
 */
#include "WorksheetsObject.hxx"

#include "ExcelError.hxx"
#include "WorksheetObject.hxx"

namespace nxhost::excel {

namespace {

// Sheet names are unique without regard to letter case.
bool sameSheetName(const std::string& a, const std::string& b) {
    // Byte lengths must match first; then a to z are compared without regard to case, and every
    // other byte must match exactly.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

WorksheetsObject::WorksheetsObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook)
    : DispatchObject(std::move(instance), "Worksheets"), workbook_(workbook) {}

const std::vector<Member>& WorksheetsObject::members() const {
    static const std::vector<Member> table = {
        {0xAA, InvokeKind::Get, "Item", {{"Index", ParamType::Index, false}}, bind(&WorksheetsObject::item)},
        {0x76, InvokeKind::Get, "Count", {}, bind(&WorksheetsObject::count)},
    };
    return table;
}

void WorksheetsObject::item(Call& call) {
    const std::shared_ptr<OpenWorkbook> workbook = workbook_.get();
    const auto& sheets = workbook->book.sheets();
    // A text Index looks the sheet up by name; any other Index is read as a number.
    if (call.isText(0)) {
        const std::string name = call.text(0);
        for (const auto& sheet : sheets)
            if (sameSheetName(sheet->name(), name)) {
                call.returnObject(new WorksheetObject(instancePointer(), workbook, sheet));
                return;
            }
        throw ExcelStatus{DISP_E_BADINDEX};
    }
    const int index = call.integer(0);
    // Positions count from 1: with three sheets, 3 gives sheets[2], while 0 or 4 fail with
    // DISP_E_BADINDEX.
    if (index < 1 || index > static_cast<int>(sheets.size())) throw ExcelStatus{DISP_E_BADINDEX};
    call.returnObject(new WorksheetObject(instancePointer(), workbook, sheets[static_cast<std::size_t>(index - 1)]));
}

void WorksheetsObject::count(Call& call) {
    call.returnInteger(static_cast<int>(workbook_.get()->book.sheets().size()));
}

}  // namespace nxhost::excel
