/*
 * Trims spaces and tabs from both ends, or strips every space, editing the text in place.
 */
#include "common/BlankTrimming.hpp"

#include <algorithm>

namespace zentrik {

namespace {
constexpr const char* kBlanks = " \t";
}

std::string& trimBlanks(std::string& text) {
    const std::size_t last = text.find_last_not_of(kBlanks);
    if (last == std::string::npos) {
        text.clear();
        return text;
    }
    // Cutting the tail first leaves a non-blank, so the front search below cannot return npos.
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
    return text;
}

void removeSpaces(std::string& text) { text.erase(std::remove(text.begin(), text.end(), ' '), text.end()); }

}  // namespace zentrik
