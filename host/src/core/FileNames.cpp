#include "core/FileNames.hxx"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "core/AsciiText.hxx"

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

bool nameTaken(const std::string& path, bool followLinks) {
    if (present(path, followLinks)) return true;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    if (leaf.empty()) return false;
    const std::unique_ptr<DIR, FolderCloser> entries(::opendir(folder.c_str()));
    if (!entries) return false;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (name != leaf && equalIgnoringAsciiCase(name, leaf) && present(folder + "/" + name, followLinks)) return true;
    }
    return false;
}

}  // namespace nxhost
