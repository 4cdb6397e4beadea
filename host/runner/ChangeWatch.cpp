#include "ChangeWatch.hxx"

#include <chrono>
#include <filesystem>

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"

namespace nxhost::runner {

namespace fs = std::filesystem;

namespace {
constexpr int kDeepestLevel = 3;
constexpr std::size_t kMostEntries = 20000;

NXOpen::Part* workPart() { return NXOpen::Session::GetSession()->Parts()->Work(); }

// The work part's description, section by section; none without a work part.
PartObjects::Sections sectionsOf(NXOpen::Part* part) { return part == nullptr ? PartObjects::Sections() : describeSections(*part); }

}  // namespace

ChangeWatch::ChangeWatch(std::vector<std::string> folders) : folders_(std::move(folders)) {
    files_ = scan(folders_);
    if (NXOpen::Part* work = workPart()) workPath_ = work->FullPath().str();
    workSections_ = sectionsOf(workPart());
}

ChangeWatch::FileStates ChangeWatch::scan(const std::vector<std::string>& folders) {
    FileStates states;
    for (const std::string& folder : folders) {
        std::error_code error;
        std::size_t seen = 0;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
        for (const fs::recursive_directory_iterator end; !error && it != end && seen < kMostEntries; it.increment(error), ++seen) {
            if (it.depth() >= kDeepestLevel) it.disable_recursion_pending();
            std::error_code ignored;
            if (!it->is_regular_file(ignored)) continue;
            const auto size = it->file_size(ignored);
            const auto modified = it->last_write_time(ignored).time_since_epoch();
            states[fs::weakly_canonical(it->path(), ignored).string()] = {
                static_cast<long long>(size), static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(modified).count())};
        }
    }
    return states;
}

std::vector<std::string> ChangeWatch::changes(std::size_t eventsBefore) const {
    std::vector<std::string> lines;
    NXOpen::Part* work = workPart();
    const std::string workPath = work ? work->FullPath().str() : std::string();
    // Objects are compared within one work part; another work part is named, and `info` shows it.
    const bool sameWorkPart = workPath == workPath_;
    if (!sameWorkPart) lines.push_back("work part is now " + (workPath.empty() ? std::string("none") : workPath));
    if (sameWorkPart) {
        const std::vector<std::string> objects = PartObjects::changesBetween(workSections_, sectionsOf(work));
        lines.insert(lines.end(), objects.begin(), objects.end());
    }

    const FileStates now = scan(folders_);
    for (const auto& [path, state] : now) {
        auto old = files_.find(path);
        if (old == files_.end() || old->second.size != state.size || old->second.modified != state.modified)
            lines.push_back("file written: " + path);
    }
    for (const auto& [path, state] : files_)
        if (now.find(path) == now.end()) lines.push_back("file removed: " + path);

    const std::vector<HostEvent>& log = events();
    for (std::size_t i = eventsBefore; i < log.size(); ++i) {
        if (log[i].kind == EventKind::UndoMark)
            lines.push_back("undo mark set: " + log[i].text + (log[i].code == 0 ? " (visible)" : " (invisible)"));
        else if (log[i].kind == EventKind::UndoMarkDeleted)
            lines.push_back("undo mark deleted: " + log[i].text);
    }
    return lines;
}

}  // namespace nxhost::runner
