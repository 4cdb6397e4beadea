#include "ChangeWatch.hxx"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>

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

// The work part's description, a line each with the lines that hold it (by indentation) in front:
// "CAM setup > program order > NC_PROGRAM > PROGRAM01". Faces and edges are left out (an operation
// renews many of them, and the body's own line shows its new box and counts).
std::vector<std::string> describedLines(NXOpen::Part* part) {
    std::vector<std::string> lines;
    if (part == nullptr) return lines;
    std::istringstream text(describePart(*part));
    std::vector<std::pair<std::size_t, std::string>> holders;  // indentation and text of the enclosing lines
    std::string line;
    while (std::getline(text, line)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent == 0) continue;  // the part's own line
        std::string trimmed = line.substr(indent);
        while (!holders.empty() && holders.back().first >= indent) holders.pop_back();
        std::string path;
        for (const auto& holder : holders) path += holder.second + " > ";
        // A holder is named short: an object by its name and tag, anything else by what comes before
        // its first colon ("program order", "MOLDBASE" of a component's line).
        const std::size_t tag = trimmed.find("(tag ");
        const std::size_t tagEnd = tag == std::string::npos ? tag : trimmed.find(')', tag);
        holders.emplace_back(indent, tagEnd != std::string::npos ? trimmed.substr(0, tagEnd + 1) : trimmed.substr(0, trimmed.find(':')));
        if (trimmed.rfind("face:", 0) == 0 || trimmed.rfind("edge:", 0) == 0) continue;
        // An object that carries its tag is known by it; other lines need the lines that hold them.
        lines.push_back(trimmed.find("(tag ") != std::string::npos ? trimmed : path + trimmed);
    }
    return lines;
}

// What makes two lines the same object: its tag, else its holders and the words before its first
// colon ("work view", "dimension:4 (tag 7) > tolerance"), else the whole line.
std::string keyOf(const std::string& line) {
    static const std::regex tag("\\(tag ([0-9]+)\\)");
    const std::size_t holders = line.rfind(" > ");
    const std::size_t own = holders == std::string::npos ? 0 : holders + 3;
    std::smatch found;
    const std::string ownText = line.substr(own);
    if (std::regex_search(ownText, found, tag)) return "tag " + found[1].str();
    const std::size_t colon = line.find(':', own);
    return colon == std::string::npos ? line : line.substr(0, colon);
}

std::multimap<std::string, std::string> byKey(const std::vector<std::string>& lines) {
    std::multimap<std::string, std::string> keyed;
    for (const std::string& line : lines) keyed.emplace(keyOf(line), line);
    return keyed;
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

ChangeWatch::ChangeWatch(std::vector<std::string> folders) : folders_(std::move(folders)) {
    files_ = scan(folders_);
    if (NXOpen::Part* work = workPart()) workPath_ = work->FullPath().str();
    workLines_ = describedLines(workPart());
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
    const std::vector<std::string> after = sameWorkPart ? describedLines(work) : std::vector<std::string>();
    const std::vector<std::string>& before = sameWorkPart ? workLines_ : after;
    const auto keyedBefore = byKey(before);
    const auto keyedAfter = byKey(after);
    for (const std::string& line : after) {
        if (holds(before, line)) continue;
        const std::string key = keyOf(line);
        const bool sameObject = keyedBefore.count(key) == 1 && keyedAfter.count(key) == 1;
        lines.push_back((sameObject ? "changed: " : "created: ") + line);
    }
    for (const std::string& line : before)
        if (!holds(after, line) && !(keyedBefore.count(keyOf(line)) == 1 && keyedAfter.count(keyOf(line)) == 1))
            lines.push_back("deleted: " + line);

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
