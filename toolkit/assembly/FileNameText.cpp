#include "toolkit/assembly/FileNameText.hpp"

#include <cstring>
#include <set>

#include "common/AsciiCase.hpp"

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

bool isDeviceName(const std::string& fileName) {
    static const std::set<std::string> kDevices = {
        "con",  "prn",  "aux",  "nul",                                                      //
        "com1", "com2", "com3", "com4", "com5", "com6", "com7", "com8", "com9",             //
        "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9",
    };
    return kDevices.count(toLowerAscii(fileName.substr(0, fileName.find('.')))) != 0;
}

bool isPlainFileName(const std::string& text) {
    if (text.empty() || holdsRefusedFileNameCharacter(text) || isDeviceName(text)) return false;
    return !isBlankOrDot(text.front()) && !isBlankOrDot(text.back());
}

}  // namespace zentrik
