/*
 * Keeps the process-wide list of running Excel instances and, for each one, its open workbooks and
 * the view files that show them. start builds an instance inside a shared_ptr and enters its raw
 * pointer in the registry, and the destructor takes it out again. A visible instance is held by
 * the host's ShownInstances state and writes its workbooks as .xlsx files into its own folder. A
 * revision counter, raised through contentMayChange, decides which files refreshViews rewrites,
 * and each workbook's location is reported once.
 */
#include "Instance.hxx"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/HostState.hxx"
#include "xlsx/Error.hxx"

namespace fs = std::filesystem;

namespace nxhost::excel {

namespace {

// Never destroyed: instances may still end while the process exits and the session is torn down.
std::vector<Instance*>& registry() {
    static auto* instances = new std::vector<Instance*>();
    return *instances;
}

int nextInstanceId = 1;

// Instances the user was shown: they run on, whoever else lets go of them, until the session ends.
struct ShownInstances {
    std::vector<std::shared_ptr<Instance>> instances;
};

// Example: "report.xlsx" is kept and "Book1" becomes "Book1.xlsx". The name must be longer than
// the extension, so ".xlsx" alone becomes ".xlsx.xlsx".
std::string viewFileName(const std::string& workbookName) {
    const std::string extension = ".xlsx";
    const bool hasExtension = workbookName.size() > extension.size() &&
                              workbookName.compare(workbookName.size() - extension.size(), extension.size(), extension) == 0;
    return hasExtension ? workbookName : workbookName + extension;
}

}  // namespace

std::string viewFolderRoot() {
    const char* folder = std::getenv("NXHOST_EXCEL_VIEW_DIR");
    if (folder != nullptr && *folder != '\0') return folder;
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    return ((error ? fs::path("/tmp") : temporary) / "nxhost-excel").string();
}

std::shared_ptr<Instance> Instance::start() {
    std::shared_ptr<Instance> instance(new Instance());
    registry().push_back(instance.get());
    return instance;
}

Instance::Instance() : id_(nextInstanceId++) {}

Instance::~Instance() {
    auto& instances = registry();
    instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
}

// Returns a copy, so an instance ending during a caller's loop leaves that loop's iterators
// intact.
std::vector<Instance*> Instance::running() { return registry(); }

void Instance::setVisible(bool visible) {
    if (visible == visible_) return;
    const std::shared_ptr<Instance> self = shared_from_this();  // the session may hold the last reference
    visible_ = visible;
    auto& kept = nxhost::areaState<ShownInstances>().instances;
    if (visible) {
        kept.push_back(self);
        refreshViews();
    } else {
        // Erasing may drop the last shared_ptr besides self. The instance then ends only when this
        // call returns.
        kept.erase(std::remove(kept.begin(), kept.end(), self), kept.end());
    }
}

std::shared_ptr<OpenWorkbook> Instance::open(xlsx::Workbook book, const std::string& baseName) {
    auto workbook = std::make_shared<OpenWorkbook>(std::move(book));
    const auto taken = [&](const std::string& name) {
        return std::any_of(workbooks_.begin(), workbooks_.end(), [&](const auto& w) { return w->name == name; });
    };
    // The counter for each base name only grows. With base Book and counter 0, the first try is
    // Book1; if a workbook already has that name, the loop goes on to Book2. Closing Book1 does
    // not make its name come back.
    do {
        workbook->name = baseName + std::to_string(++nameCounters_[baseName]);
    } while (taken(workbook->name));
    workbooks_.push_back(workbook);
    if (visible_) announce(*workbook);
    return workbook;
}

void Instance::close(const std::shared_ptr<OpenWorkbook>& workbook) {
    workbooks_.erase(std::remove(workbooks_.begin(), workbooks_.end(), workbook), workbooks_.end());
    // A closed workbook is no longer on the screen.
    if (!workbook->viewPath.empty()) {
        std::error_code ignored;
        fs::remove(workbook->viewPath, ignored);
        workbook->viewPath.clear();
    }
}

void Instance::rename(OpenWorkbook& workbook, const std::string& name) {
    // The view file is named after the workbook, so the old file goes and a new one is written at
    // the next refresh. Clearing announced makes that new location reported.
    if (!workbook.viewPath.empty()) {
        std::error_code ignored;
        fs::remove(workbook.viewPath, ignored);
        workbook.viewPath.clear();
    }
    workbook.name = name;
    workbook.announced = false;
    if (visible_) announce(workbook);
}

void Instance::referenceReleased() {
    // The count never drops below 0. Reaching 0 writes the views once more, so the files match the
    // workbooks as the program left them.
    if (references_ > 0) --references_;
    if (references_ == 0) refreshViews();
}

std::string Instance::viewFolderOfInstance() const { return viewFolderRoot() + "/instance-" + std::to_string(id_); }

void Instance::announce(OpenWorkbook& workbook) {
    workbook.announced = true;
    const std::string path = viewFolderOfInstance() + "/" + viewFileName(workbook.name);
    nxhost::recordEvent({EventKind::ExcelWorkbook, workbook.name, path, id_});
}

void Instance::refreshViews() {
    if (!visible_) return;
    const std::string folder = viewFolderOfInstance();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        nxhost::recordEvent({EventKind::HostError, "", "cannot make the Excel viewing folder " + folder + ": " + error.message(), 0});
        return;
    }
    if (!viewFolderCleared_) {
        // Files left by an instance of the same number in an earlier run are not this instance's.
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.is_regular_file(error) && entry.path().extension() == ".xlsx") fs::remove(entry.path(), error);
        viewFolderCleared_ = true;
    }
    for (const std::shared_ptr<OpenWorkbook>& workbook : workbooks_) {
        if (!workbook->announced) announce(*workbook);
        const std::string path = folder + "/" + viewFileName(workbook->name);
        // Writing a large workbook costs far more than anything else here: an unchanged one keeps
        // the view it has.
        if (workbook->viewPath == path && workbook->viewRevision == revision_) continue;
        try {
            // On a write error, viewPath and viewRevision stay as they were, so the next refresh
            // tries again.
            workbook->book.writeFile(path);
            workbook->viewPath = path;
            workbook->viewRevision = revision_;
        } catch (const xlsx::Error& e) {
            nxhost::recordEvent({EventKind::HostError, "", "cannot show the workbook " + workbook->name + ": " + e.what(), 0});
        }
    }
}

}  // namespace nxhost::excel
