#include "core/TextCharacters.hxx"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "xmltext/Utf8Check.hpp"

namespace nxhost {

std::vector<TextCharacter> charactersOf(std::string_view text) {
    // Checked whole first, so the decoding below meets only complete, well-formed sequences.
    const std::size_t bad = xmltext::firstBadUtf8Byte(text);
    if (bad != std::string_view::npos)
        throw std::runtime_error("The text is not UTF-8: byte " + std::to_string(bad + 1) + " of " + std::to_string(text.size()) +
                                 " starts no character");
    std::vector<TextCharacter> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3Fu);
        characters.push_back({code, text.substr(at, length)});
        at += length;
    }
    return characters;
}

std::string codePointName(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

}  // namespace nxhost
