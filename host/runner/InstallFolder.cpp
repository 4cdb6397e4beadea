#include "InstallFolder.hxx"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace nxhost::runner {

namespace fs = std::filesystem;

namespace {
fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        throw std::runtime_error("neither $XDG_DATA_HOME nor $HOME is set: give the install folder with --install or $zentrikToolKits_Dir");
    return fs::path(home) / ".local" / "share";
}

// The copy is made beside its final place and renamed into it, so an interrupted first run leaves
// no half-copied folder behind, and two first runs at once both end with one whole copy.
void copyOnce(const fs::path& shipped, const fs::path& copy) {
    std::error_code error;
    if (fs::is_directory(copy, error)) return;
    fs::create_directories(copy.parent_path(), error);
    if (error) throw std::runtime_error("cannot make " + copy.parent_path().string() + ": " + error.message());
    const fs::path partial = copy.string() + ".copying-" + std::to_string(::getpid());
    fs::remove_all(partial, error);
    fs::copy(shipped, partial, fs::copy_options::recursive, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        throw std::runtime_error("cannot copy the install folder " + shipped.string() + " to " + copy.string() + ": " + error.message());
    }
    fs::rename(partial, copy, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(partial, ignored);
        if (!fs::is_directory(copy, ignored))
            throw std::runtime_error("cannot make the install folder " + copy.string() + ": " + error.message());
    }
}
}  // namespace

std::string chooseInstallFolder(const std::string& fromOption, const std::string& shipped) {
    if (!fromOption.empty()) return fromOption;
    if (const char* variable = std::getenv("zentrikToolKits_Dir"); variable && *variable) return variable;
    const fs::path copy = userDataFolder() / "nxhost" / "install";
    copyOnce(shipped, copy);
    return copy.string();
}

}  // namespace nxhost::runner
