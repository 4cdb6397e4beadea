#include "drafting/fit/GridText.hpp"

namespace zentrik {

void splitByDelimiters(const std::string& text, std::vector<std::string>& pieces, const std::string& delimiters) {
    std::string::size_type start = text.find_first_not_of(delimiters);
    std::string::size_type end = text.find_first_of(delimiters, start);
    while (start != std::string::npos || end != std::string::npos) {
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = text.find_first_not_of(delimiters, end);
        end = text.find_first_of(delimiters, start);
    }
}

void trimChars(std::string& text, const std::string& characters) {
    const std::string::size_type first = text.find_first_not_of(characters);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(0, first);
    text.erase(text.find_last_not_of(characters) + 1);
}

}  // namespace zentrik
