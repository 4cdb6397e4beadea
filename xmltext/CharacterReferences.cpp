#include "xmltext/CharacterReferences.hpp"

#include <optional>
#include <utility>

#include "xmltext/XmlCharacters.hpp"

namespace xmltext {

namespace {

constexpr char32_t kBeyondUnicode = 0x110000;

std::optional<unsigned> digitValue(char c, unsigned base) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (base == 16 && c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (base == 16 && c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// The code point the reference starting at `at` ("&#") names; none when it is no well-formed
// reference (TinyXML's own checks speak for those). A number past Unicode reads as U+110000.
std::optional<char32_t> referencedCode(std::string_view text, std::size_t at) {
    std::size_t i = at + 2;
    unsigned base = 10;
    if (i < text.size() && text[i] == 'x') {
        base = 16;
        ++i;
    }
    const std::size_t first = i;
    char32_t code = 0;
    for (; i < text.size(); ++i) {
        const std::optional<unsigned> digit = digitValue(text[i], base);
        if (!digit) break;
        code = code >= kBeyondUnicode ? kBeyondUnicode : code * base + *digit;
    }
    if (i == first || i >= text.size() || text[i] != ';') return std::nullopt;
    return code;
}

// Where the markup that starts at `at` and holds no references ends (just past it); `at` when no
// such markup starts there, npos when it is never closed.
std::size_t endOfLiteralMarkup(std::string_view text, std::size_t at) {
    static constexpr std::pair<std::string_view, std::string_view> kLiteral[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    for (const auto& [open, close] : kLiteral) {
        if (text.substr(at, open.size()) != open) continue;
        const std::size_t end = text.find(close, at + open.size());
        return end == std::string_view::npos ? end : end + close.size();
    }
    return at;
}

}  // namespace

std::size_t firstDisallowedReference(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t end = endOfLiteralMarkup(text, i);
            if (end == std::string_view::npos) return end;
            i = end == i ? i + 1 : end;
            continue;
        }
        if (text.substr(i, 2) == "&#") {
            const std::optional<char32_t> code = referencedCode(text, i);
            if (code && !isXmlCharacter(*code)) return i;
        }
        ++i;
    }
    return std::string_view::npos;
}

std::string referenceAt(std::string_view text, std::size_t at) {
    constexpr std::size_t kShown = 16;
    const std::size_t end = text.find(';', at);
    const std::size_t length = end == std::string_view::npos ? text.size() - at : end + 1 - at;
    return length <= kShown ? std::string(text.substr(at, length)) : std::string(text.substr(at, kShown)) + "...";
}

}  // namespace xmltext
