/*
 * Splits UTF-8 text into code points with views onto their bytes, after checking the whole text so
 * the decoder only ever starts at a character boundary, and formats a code point as U+ hex for
 * messages.
 */
#include "core/TextCharacters.hxx"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "xmltext/Utf8Characters.hpp"
#include "xmltext/Utf8Check.hpp"

namespace nxhost {

std::vector<TextCharacter> charactersOf(std::string_view text) {
    // Checked whole first, so every position the decoding below meets starts a character.
    const std::size_t bad = xmltext::firstBadUtf8Byte(text);
    if (bad != std::string_view::npos)
        throw std::runtime_error("The text is not UTF-8: byte " + std::to_string(bad + 1) + " of " + std::to_string(text.size()) +
                                 " starts no character");
    std::vector<TextCharacter> characters;
    for (std::size_t at = 0; at < text.size();) {
        const xmltext::Utf8Character character = xmltext::utf8CharacterAt(text, at);
        characters.push_back({*character.code, text.substr(at, character.length)});
        at += character.length;
    }
    return characters;
}

std::string codePointName(char32_t code) {
    char name[16];
    // At least four hex digits: 9 prints U+0009 and 0x1F600 prints U+1F600; 16 bytes hold even an
    // eight-digit value.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

}  // namespace nxhost
