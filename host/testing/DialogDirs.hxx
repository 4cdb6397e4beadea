// Points the host's dialog search at a scratch folder first (then the shipped layouts), for tests
// that need a changed or broken layout file.
#pragma once

#include <string>

#include "TempInstall.hxx"

namespace nxhost::testing {

class DialogDirs {
public:
    DialogDirs();
    ~DialogDirs();
    DialogDirs(const DialogDirs&) = delete;
    DialogDirs& operator=(const DialogDirs&) = delete;

    // Writes a layout file that hides the shipped one of the same name.
    void write(const std::string& layoutName, const std::string& content) const;
    // Writes a copy of a shipped layout with one text replaced.
    void writeEdited(const std::string& layoutName, const std::string& from, const std::string& to) const;
    // Makes the host search only the scratch folder, so no layout is found.
    void hideShippedLayouts() const;

private:
    ScratchDir scratch_;
    bool hadVariable_ = false;
    std::string previous_;
};

std::string shippedLayoutDir();

}  // namespace nxhost::testing
