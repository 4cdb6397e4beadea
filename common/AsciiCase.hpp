// Letter-case rules of the configuration store and the comma lists: ASCII letters only, so the
// bytes of other characters (UTF-8 text) are compared as they stand.
#pragma once

#include <string>

namespace zentrik {

inline char toAsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
inline char toAsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string toLowerAscii(std::string text) {
    for (char& c : text) c = toAsciiLower(c);
    return text;
}
inline std::string toUpperAscii(std::string text) {
    for (char& c : text) c = toAsciiUpper(c);
    return text;
}

// Equal when the texts have the same bytes once ASCII letters are put in one case.
inline bool equalsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toAsciiLower(a[i]) != toAsciiLower(b[i])) return false;
    return true;
}

}  // namespace zentrik
