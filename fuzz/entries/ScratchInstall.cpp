#include "ScratchInstall.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzzing {

ScratchInstall& ScratchInstall::get() {
    static ScratchInstall install;
    return install;
}

ScratchInstall::ScratchInstall() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zentrik-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/configurations/tolerance_fit");
    std::filesystem::create_directories(root_ + "/Data");
    ::setenv("zentrikToolKits_Dir", root_.c_str(), 1);
}

ScratchInstall::~ScratchInstall() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string ScratchInstall::write(const std::string& relative, std::string_view bytes) const {
    const std::string path = root_ + "/" + relative;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace fuzzing
