// The automation class "Excel.Application" and the host's view of the running instances.
#include <stdexcept>

#include "ApplicationObject.hxx"
#include "Instance.hxx"
#include "nxhost/Excel.hxx"
#include "platform/ComClasses.hxx"

namespace nxhost::excel {

namespace {

// The stand-in's own class id for its Excel application class.
constexpr CLSID kApplicationClass = {0x6E1D2A57, 0x3C44, 0x4B1F, {0x9A, 0x21, 0x5D, 0x0E, 0x7C, 0x31, 0x88, 0x42}};

// Registers the class during the static initialisation of this file, so the class exists before
// any client asks for it.
const bool registered = [] {
    com::registerClass("Excel.Application", kApplicationClass, [](REFIID interfaceId, void** object) {
        // A new Excel starts hidden, with no workbook open.
        auto* application = new ApplicationObject(Instance::start());
        const HRESULT status = application->QueryInterface(interfaceId, object);
        // The object starts with one reference, and by COM's rule a successful QueryInterface adds
        // one. Releasing the starting reference leaves the caller holding the only one, and a
        // failed query lets the object go.
        application->Release();
        return status;
    });
    return true;
}();

WorkbookInfo describe(const OpenWorkbook& workbook) {
    WorkbookInfo info;
    info.name = workbook.name;
    for (const auto& sheet : workbook.book.sheets()) info.sheets.push_back(sheet->name());
    // The active sheet is an index into the list of names just built: with sheets Data and Plot
    // and index 1, the entry is Plot. An index outside the list makes at throw std::out_of_range.
    info.activeSheet = info.sheets.at(static_cast<std::size_t>(workbook.book.activeSheet()));
    info.viewPath = workbook.viewPath;
    info.savedPath = workbook.savedPath;
    return info;
}

}  // namespace

// Gives the host a snapshot of every running instance, oldest first, describing each open workbook
// by its name, sheets, view path and saved path.
std::vector<InstanceInfo> instances() {
    std::vector<InstanceInfo> all;
    for (const Instance* instance : Instance::running()) {
        InstanceInfo info;
        info.id = instance->id();
        info.visible = instance->visible();
        info.displayAlerts = instance->displayAlerts();
        info.references = instance->references();
        for (const auto& workbook : instance->workbooks()) info.workbooks.push_back(describe(*workbook));
        all.push_back(std::move(info));
    }
    return all;
}

std::string viewFolder() { return viewFolderRoot(); }

// Only visible instances write anything, since Instance::refreshViews returns at once otherwise.
void refreshViews() {
    for (Instance* instance : Instance::running()) instance->refreshViews();
}

// Ids are handed out once per process, so the first instance with a matching id is the only one.
// If it lacks the named workbook, the search ends with an error instead of going on.
void writeWorkbookCopy(int instanceId, const std::string& workbookName, const std::string& path) {
    for (const Instance* instance : Instance::running()) {
        if (instance->id() != instanceId) continue;
        for (const auto& workbook : instance->workbooks())
            if (workbook->name == workbookName) {
                workbook->book.writeFile(path);
                return;
            }
        throw std::runtime_error("Excel instance " + std::to_string(instanceId) + " has no workbook " + workbookName);
    }
    throw std::runtime_error("no Excel instance " + std::to_string(instanceId) + " is running");
}

}  // namespace nxhost::excel
