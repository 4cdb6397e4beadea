#include "WorkbooksObject.hxx"

#include <sys/stat.h>

#include <cerrno>

#include "ExcelError.hxx"
#include "WorkbookObject.hxx"
#include "nxhost/HostEvents.hxx"
#include "platform/install_file.h"
#include "xlsx/Error.hxx"

namespace nxhost::excel {

namespace {

// The constant that asks Workbooks.Add for a workbook of one worksheet.
constexpr int kWorksheetTemplate = -4167;

// "MBD_PMIInformation" for ".../MBD_PMIInformation.xlsx".
std::string baseNameOf(const std::string& path) {
    std::string name = path;
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

WorkbooksObject::WorkbooksObject(std::shared_ptr<Instance> instance) : DispatchObject(std::move(instance), "Workbooks") {}

const std::vector<Member>& WorkbooksObject::members() const {
    static const std::vector<Member> table = {
        {0xB5, InvokeKind::Method, "Add", {{"Template", ParamType::Index, true}}, bind(&WorkbooksObject::add)},
        {0x115, InvokeKind::Method, "Close", {}, bind(&WorkbooksObject::closeAll)},
    };
    return table;
}

void WorkbooksObject::add(Call& call) {
    if (!call.given(0) || !call.isText(0)) {
        if (call.given(0) && call.integer(0) != kWorksheetTemplate)
            throw ExcelError("Workbooks.Add: " + std::to_string(call.integer(0)) + " is not a kind of workbook Excel makes.");
        call.returnObject(new WorkbookObject(instancePointer(), instance().open(xlsx::Workbook::blank(), "Book")));
        return;
    }
    // A new, unsaved workbook with the template's content; the template file itself is only read.
    const std::string path = call.text(0);
    struct stat info {};
    if (path.empty() || (::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)))
        throw ExcelError("Excel cannot find the file '" + path + "'.");
    // A folder, device or pipe in the template's place, or a file that cannot be read, is refused
    // as every install file is, before a byte is read.
    if (!platform::installFileReadable(path)) throw ExcelError("Excel cannot open the file '" + path + "'.");
    xlsx::Workbook book = [&]() {
        try {
            return xlsx::Workbook::readFile(path);
        } catch (const xlsx::Error& e) {
            recordEvent({EventKind::FileRefused, path, e.what()});
            throw ExcelError("Excel cannot open the file '" + path + "': " + e.what());
        }
    }();
    call.returnObject(new WorkbookObject(instancePointer(), instance().open(std::move(book), baseNameOf(path))));
}

void WorkbooksObject::closeAll(Call&) {
    const std::vector<std::shared_ptr<OpenWorkbook>> open = instance().workbooks();
    for (const auto& workbook : open) instance().close(workbook);
}

}  // namespace nxhost::excel
