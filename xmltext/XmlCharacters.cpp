/*
 * Classifies code points for XML 1.0 and filters a UTF-8 text down to the allowed ones.
 */
#include "xmltext/XmlCharacters.hpp"

#include "xmltext/Utf8Characters.hpp"

namespace xmltext {

bool isXmlCharacter(char32_t code) {
    if (code < 0x20) return code == 0x9 || code == 0xA || code == 0xD;
    if (code < 0xD800) return true;
    if (code < 0xE000) return false;
    if (code < 0xFFFE) return true;
    return code >= 0x10000 && code <= 0x10FFFF;
}

std::string xmlCharactersOnly(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, i);
        // Kept characters are copied as their bytes stand, while a byte that starts no character
        // is skipped on its own.
        if (character.code && isXmlCharacter(*character.code)) out.append(text.substr(i, character.length));
        i += character.length;
    }
    return out;
}

}  // namespace xmltext
