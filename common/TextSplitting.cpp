#include "common/TextSplitting.hpp"

#include <algorithm>
#include <locale>
#include <sstream>

namespace zentrik {

int splitString(const char* delimiter, const char* text, std::vector<NXOpen::NXString>& pieces) {
    const std::string whole = text ? text : "";
    // Without a delimiter character there is nothing to split at; searching for an empty text
    // would find it everywhere and never move on.
    if (delimiter == nullptr || *delimiter == '\0') {
        pieces.emplace_back(whole, NXOpen::NXString::ModeLocale);
        return 0;
    }
    const char separator = *delimiter;
    std::size_t start = 0;
    for (;;) {
        const std::size_t found = whole.find(separator, start);
        if (found == std::string::npos) {
            pieces.emplace_back(whole.substr(start), NXOpen::NXString::ModeLocale);
            return 0;
        }
        pieces.emplace_back(whole.substr(start, found - start), NXOpen::NXString::ModeLocale);
        start = found + 1;
    }
}

NXOpen::NXString doubleToString(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return NXOpen::NXString(text.str(), NXOpen::NXString::ModeLocale);
}

bool isStringInList(const std::string& text, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace zentrik
