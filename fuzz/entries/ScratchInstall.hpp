// One install folder per process for the entries whose readers find their files through
// zentrikToolKits_Dir; removed when the process ends.
#pragma once

#include <string>
#include <string_view>

namespace fuzzing {

class ScratchInstall {
public:
    // Made on first use, with its configurations/, tolerance_fit/ and Data/ folders.
    static ScratchInstall& get();
    ~ScratchInstall();
    ScratchInstall(const ScratchInstall&) = delete;
    ScratchInstall& operator=(const ScratchInstall&) = delete;

    const std::string& root() const { return root_; }
    // Writes bytes to a file below the folder and returns its path.
    std::string write(const std::string& relative, std::string_view bytes) const;

private:
    ScratchInstall();
    std::string root_;
};

}  // namespace fuzzing
