/*
 * Gives tests scratch folders and a disposable copy of the install folder. TempInstall copies the
 * shipped install into a fresh temporary folder and points zentrikToolKits_Dir at it. Its
 * destructor restores or unsets the variable and deletes the copy. ScratchDir and the file helpers
 * share makeTempDir, readFile and writeFile.
 */
#include "TempInstall.hxx"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef NXHOST_SHIPPED_INSTALL_DIR
#define NXHOST_SHIPPED_INSTALL_DIR "install"
#endif

namespace fs = std::filesystem;

namespace nxhost::testing {

std::string shippedInstallDir() { return NXHOST_SHIPPED_INSTALL_DIR; }

std::string makeTempDir(const std::string& prefix) {
    // The trailing XXXXXX is what mkdtemp replaces in place with a unique suffix. It writes
    // through pattern.data(), so the returned string is the folder actually created.
    std::string pattern = (fs::temp_directory_path() / ("zentrik-" + prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& content) {
    // Missing parent folders are created first, so writing a file into a new subfolder works.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left in place.
    fs::remove_all(path_, ignored);
}

TempInstall::TempInstall() : root_(makeTempDir("install")) {
    fs::copy(shippedInstallDir(), root_, fs::copy_options::recursive);
    // The earlier value is saved so the destructor can restore it; a variable that was unset
    // before is unset again.
    if (const char* previous = std::getenv("zentrikToolKits_Dir")) {
        hadVariable_ = true;
        previousVariable_ = previous;
    }
    ::setenv("zentrikToolKits_Dir", root_.c_str(), 1);
}

TempInstall::~TempInstall() {
    if (hadVariable_)
        ::setenv("zentrikToolKits_Dir", previousVariable_.c_str(), 1);
    else
        ::unsetenv("zentrikToolKits_Dir");
    std::error_code ignored;
    // Owner permissions are added back first, so a folder that a test made read-only can still be
    // deleted.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

void TempInstall::write(const std::string& relative, const std::string& content) const { writeFile(path(relative), content); }
std::string TempInstall::read(const std::string& relative) const { return readFile(path(relative)); }
// Unlike the destructors, this throws std::filesystem_error when removal fails.
void TempInstall::remove(const std::string& relative) const { fs::remove_all(path(relative)); }

}  // namespace nxhost::testing
