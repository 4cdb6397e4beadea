#include "toolkit/assembly/FileNameText.hpp"

#include <cstring>

namespace zentrik {

namespace {
constexpr const char* kRefusedCharacters = "/\\:*?\"<>|";

bool isControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool isBlankOrDot(char c) { return c == ' ' || c == '.'; }
}  // namespace

bool holdsRefusedFileNameCharacter(const std::string& text) {
    for (const char c : text)
        if (isControlCharacter(c) || std::strchr(kRefusedCharacters, c) != nullptr) return true;
    return false;
}

bool isPlainFileName(const std::string& text) {
    if (text.empty() || holdsRefusedFileNameCharacter(text)) return false;
    return !isBlankOrDot(text.front()) && !isBlankOrDot(text.back());
}

}  // namespace zentrik
