/*
 * Serves the Workbook object of one open workbook held through WorkbookRef. Worksheets and
 * ActiveSheet return new dispatch objects over that workbook. SaveAs and Close both write through
 * save, which writes the file, records where it went and renames the workbook after the file.
 * Close then hands the workbook to the instance to be closed.
 */
#include "WorkbookObject.hxx"

#include "ExcelError.hxx"
#include "WorksheetObject.hxx"
#include "WorksheetsObject.hxx"
#include "xlsx/Error.hxx"

namespace nxhost::excel {

namespace {

// The file format number of an .xlsx workbook, the only format the stand-in writes.
constexpr int kOpenXmlWorkbook = 51;

// Takes the part after the last slash or backslash, so C:\out\book.xlsx gives book.xlsx; a path
// with neither is returned whole.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

WorkbookObject::WorkbookObject(std::shared_ptr<Instance> instance, const std::shared_ptr<OpenWorkbook>& workbook)
    : DispatchObject(std::move(instance), "Workbook"), workbook_(workbook) {}

const std::vector<Member>& WorkbookObject::members() const {
    static const std::vector<Member> table = {
        {0x1EE, InvokeKind::Get, "Worksheets", {}, bind(&WorkbookObject::worksheets)},
        {0x133, InvokeKind::Get, "ActiveSheet", {}, bind(&WorkbookObject::activeSheet)},
        {0x11C,
         InvokeKind::Method,
         "SaveAs",
         {{"Filename", ParamType::Text, false},
          {"FileFormat", ParamType::Integer, true},
          {"Password", ParamType::Text, true},
          {"WriteResPassword", ParamType::Text, true},
          {"ReadOnlyRecommended", ParamType::Boolean, true},
          {"CreateBackup", ParamType::Boolean, true},
          {"AccessMode", ParamType::Integer, true},
          {"ConflictResolution", ParamType::Integer, true},
          {"AddToMru", ParamType::Boolean, true},
          {"TextCodepage", ParamType::Any, true},
          {"TextVisualLayout", ParamType::Any, true}},
         bind(&WorkbookObject::saveAs)},
        {0x115,
         InvokeKind::Method,
         "Close",
         {{"SaveChanges", ParamType::Boolean, true}, {"Filename", ParamType::Text, true}, {"RouteWorkbook", ParamType::Any, true}},
         bind(&WorkbookObject::close)},
    };
    return table;
}

void WorkbookObject::worksheets(Call& call) {
    // Each call makes a new WorksheetsObject over the same workbook.
    call.returnObject(new WorksheetsObject(instancePointer(), workbook_.get()));
}

void WorkbookObject::activeSheet(Call& call) {
    const std::shared_ptr<OpenWorkbook> workbook = workbook_.get();
    const auto& sheets = workbook->book.sheets();
    // at throws when the active sheet index lies outside the sheet list, instead of reading past
    // it.
    call.returnObject(new WorksheetObject(instancePointer(), workbook, sheets.at(static_cast<std::size_t>(workbook->book.activeSheet()))));
}

void WorkbookObject::save(OpenWorkbook& workbook, std::string path) {
    // Only the file name is searched for a dot. So out/report and out.v2/report both get .xlsx
    // appended, while report.xls is kept as it is.
    if (fileNameOf(path).find('.') == std::string::npos) path += ".xlsx";
    try {
        // A write failure reaches the caller as an ExcelError; savedPath and the workbook's name
        // change only after a successful write.
        workbook.book.writeFile(path);
    } catch (const xlsx::Error& e) {
        throw ExcelError("Excel cannot save the workbook as '" + path + "': " + e.what());
    }
    workbook.savedPath = path;
    instance().rename(workbook, fileNameOf(path));
}

void WorkbookObject::saveAs(Call& call) {
    const std::shared_ptr<OpenWorkbook> workbook = workbook_.get();
    // FileFormat may be omitted, but if given it must be 51.
    if (call.given(1) && call.integer(1) != kOpenXmlWorkbook)
        throw ExcelError("This Excel saves .xlsx workbooks only (file format " + std::to_string(kOpenXmlWorkbook) + ").");
    // Password and WriteResPassword are refused only when non-empty. The remaining arguments are
    // accepted and not read.
    if ((call.given(2) && !call.text(2).empty()) || (call.given(3) && !call.text(3).empty()))
        throw ExcelError("This Excel cannot save password-protected files.");
    const std::string path = call.text(0);
    if (path.empty()) throw ExcelError("The file name is empty.");
    save(*workbook, path);
}

void WorkbookObject::close(Call& call) {
    const std::shared_ptr<OpenWorkbook> workbook = workbook_.get();
    // Without SaveChanges set to true, the workbook is closed without writing. With it, a given
    // Filename wins over the path of the last save.
    if (call.given(0) && call.boolean(0)) {
        const std::string path = call.given(1) ? call.text(1) : workbook->savedPath;
        if (path.empty()) throw ExcelError("The workbook " + workbook->name + " has no file to be saved to.");
        save(*workbook, path);
    }
    instance().close(workbook);
}

}  // namespace nxhost::excel
