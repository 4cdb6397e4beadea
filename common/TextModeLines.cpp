/*
 * Reads a file through the platform's locale text reader, drops a leading byte-order mark, and
 * cuts the text into lines with splitTextModeLines.
 */
#include "common/TextModeLines.hpp"

#include "platform/locale_text_file.h"

namespace zentrik {

std::optional<std::vector<std::string>> readTextModeLines(const std::string& path) {
    const std::optional<std::string> text = platform::readLocaleTextFile(path);
    if (!text) return std::nullopt;
    return splitTextModeLines(std::string(platform::withoutByteOrderMark(*text)));
}

std::vector<std::string> splitTextModeLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Example: "a\r\nb" gives "a" then "b"; "a\n" stops with start equal to the size, so no
        // empty last line, while "\n\n" gives two empty lines.
        const std::size_t next = (end == std::string::npos) ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = next;
    }
    return lines;
}

}  // namespace zentrik
