/*
 * Puts a scratch folder ahead of the shipped layouts in NXHOST_DIALOG_DIRS for as long as a
 * DialogDirs object lives, and puts the variable back as it was on destruction. write and
 * writeEdited place files in the scratch folder, which is listed first. hideShippedLayouts cuts
 * the list down to the scratch folder alone.
 */
#include "DialogDirs.hxx"

#include <cstdlib>
#include <stdexcept>

#ifndef NXHOST_SHIPPED_LAYOUT_DIR
#define NXHOST_SHIPPED_LAYOUT_DIR "layouts"
#endif

namespace nxhost::testing {

std::string shippedLayoutDir() { return NXHOST_SHIPPED_LAYOUT_DIR; }

DialogDirs::DialogDirs() {
    // A variable that was set, whatever its value, is set back later; one that was absent is
    // removed.
    if (const char* previous = std::getenv("NXHOST_DIALOG_DIRS")) {
        hadVariable_ = true;
        previous_ = previous;
    }
    // The folders are joined with a colon, scratch first: for example "/tmp/x:layouts".
    const std::string dirs = scratch_.path() + ":" + shippedLayoutDir();
    ::setenv("NXHOST_DIALOG_DIRS", dirs.c_str(), 1);
}

DialogDirs::~DialogDirs() {
    if (hadVariable_)
        ::setenv("NXHOST_DIALOG_DIRS", previous_.c_str(), 1);
    else
        ::unsetenv("NXHOST_DIALOG_DIRS");
}

void DialogDirs::write(const std::string& layoutName, const std::string& content) const {
    writeFile(scratch_.file(layoutName), content);
}

void DialogDirs::writeEdited(const std::string& layoutName, const std::string& from, const std::string& to) const {
    std::string content = readFile(shippedLayoutDir() + "/" + layoutName);
    std::size_t at = content.find(from);
    // A missing text throws, so a test never runs on an unedited copy; only the first occurrence
    // is replaced.
    if (at == std::string::npos) throw std::logic_error(layoutName + " does not contain " + from);
    content.replace(at, from.size(), to);
    write(layoutName, content);
}

void DialogDirs::hideShippedLayouts() const { ::setenv("NXHOST_DIALOG_DIRS", scratch_.path().c_str(), 1); }

}  // namespace nxhost::testing
