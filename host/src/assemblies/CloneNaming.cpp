#include "assemblies/CloneNaming.hxx"

#include <cstring>

namespace nxhost {

namespace {
// The longest file name the file systems take, in bytes.
constexpr std::size_t kFileNameMax = 255;
// Characters no part file name may hold, so a copy can travel to any host's file system.
constexpr const char* kRefused = "/\\:*?\"<>|";

std::size_t extensionStart(const std::string& fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    return (dot == std::string::npos || dot == 0) ? fileName.size() : dot;
}
}  // namespace

std::string clonedFileName(const std::string& fileName, const CloneNameRule& rule) {
    const std::size_t extension = extensionStart(fileName);
    std::string name = fileName.substr(0, extension);
    if (!rule.base.empty()) {
        const std::size_t at = name.find(rule.base);
        if (at != std::string::npos) name.erase(at, rule.base.size());
    }
    name = rule.type == UF_CLONE_append_string ? name + rule.added : rule.added + name;
    return name + fileName.substr(extension);
}

int cloneFileNameFailure(const std::string& fileName) {
    // A name that is nothing but an extension names no part.
    if (fileName.empty() || fileName == ".." || fileName.find_last_of('.') == 0) return UF_CLONE_err_invalid_name;
    for (const char c : fileName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::strchr(kRefused, c) != nullptr) return UF_CLONE_err_invalid_name;
    }
    if (fileName.size() > kFileNameMax) return UF_CLONE_err_name_too_long;
    return 0;
}

}  // namespace nxhost
