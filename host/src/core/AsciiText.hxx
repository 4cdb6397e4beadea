// Comparison of names the host matches without regard to letter case (program ids, dispatch member
// names, font names). Only ASCII letters fold; other bytes, UTF-8 included, compare as they stand.
#pragma once

#include <string_view>

namespace nxhost {

inline char foldAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAsciiLetter(a[i]) != foldAsciiLetter(b[i])) return false;
    return true;
}

}  // namespace nxhost
