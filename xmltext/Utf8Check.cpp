/*
 * Scans the text one decoded character at a time and stops at the first one XML text cannot carry.
 */
#include "xmltext/Utf8Check.hpp"

#include <string_view>

#include "xmltext/Utf8Characters.hpp"

namespace xmltext {

namespace {
bool isSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }
}  // namespace

std::size_t firstBadUtf8Byte(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, i);
        // Surrogates and NUL decode as characters, so they are refused here.
        if (!character.code || *character.code == 0 || isSurrogate(*character.code)) return i;
        i += character.length;
    }
    return std::string_view::npos;
}

}  // namespace xmltext
