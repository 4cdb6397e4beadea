#include "core/FileNames.hxx"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "core/AsciiText.hxx"
#include "core/CaseFolding.hxx"

namespace nxhost {

namespace {
bool present(const std::string& path, bool followLinks) {
    struct stat info {};
    if ((followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) == 0) return true;
    // A name the system will not let the host look at (a folder it may not search, a loop of
    // links) is there all the same: a reader goes on to say why it cannot read it, and a writer
    // does not take the name for free.
    return errno == EACCES || errno == ELOOP;
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};
}  // namespace

std::string entryInOtherCase(const std::string& path, bool followLinks) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    if (leaf.empty()) return {};
    const std::unique_ptr<DIR, FolderCloser> entries(::opendir(folder.c_str()));
    if (!entries) return {};
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string name = entry->d_name;
        const std::string found = (slash == std::string::npos ? "" : path.substr(0, slash + 1)) + name;
        if (name != leaf && equalIgnoringCase(name, leaf) && present(found, followLinks)) return found;
    }
    return {};
}

bool nameTaken(const std::string& path, bool followLinks) {
    return present(path, followLinks) || !entryInOtherCase(path, followLinks).empty();
}

bool isReservedDeviceName(std::string_view fileName) {
    static constexpr std::string_view kDevices[] = {"con", "prn", "aux", "nul"};
    static constexpr std::string_view kNumberedDevices[] = {"com", "lpt"};
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    for (const std::string_view device : kDevices)
        if (equalIgnoringAsciiCase(stem, device)) return true;
    if (stem.size() != 4 || stem[3] < '1' || stem[3] > '9') return false;
    for (const std::string_view device : kNumberedDevices)
        if (equalIgnoringAsciiCase(stem.substr(0, 3), device)) return true;
    return false;
}

}  // namespace nxhost
