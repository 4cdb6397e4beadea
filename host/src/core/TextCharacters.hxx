// A UTF-8 text read as its characters: for laying out glyph after glyph, and for naming the
// characters a check refuses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nxhost {

struct TextCharacter {
    char32_t code;
    std::string_view bytes;  // the character's bytes within the text

    bool control() const { return code < 0x20 || (code >= 0x7F && code < 0xA0); }
};

// The characters of the text, which must outlive them. Throws std::runtime_error naming the first
// byte (counted from 1) that is not part of a well-formed UTF-8 character; nothing past the text's
// end is ever read.
std::vector<TextCharacter> charactersOf(std::string_view text);

// "U+0009", "U+1F600": how a message names a character that would not show.
std::string codePointName(char32_t code);

}  // namespace nxhost
