#include "toolkit/assembly/ProjectNumber.hpp"

#include <cstring>

namespace zentrik {

namespace {
// Characters that some file system refuses in a file name; a clone made here may travel.
constexpr const char* kRefusedCharacters = "/\\:*?\"<>|";

bool isControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}
}  // namespace

ProjectNumberFault checkProjectNumber(const std::string& projectNumber) {
    if (projectNumber == "." || projectNumber == "..") return ProjectNumberFault::NotInAFileName;
    for (const char c : projectNumber)
        if (isControlCharacter(c) || std::strchr(kRefusedCharacters, c) != nullptr) return ProjectNumberFault::NotInAFileName;
    if (projectNumber.size() > kProjectNumberMaxBytes) return ProjectNumberFault::TooLong;
    return ProjectNumberFault::None;
}

}  // namespace zentrik
