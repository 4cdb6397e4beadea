// Reading and writing single characters of a UTF-8 text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace xmltext {

// One character of a text as its bytes stand: its code point, none for a byte that starts no
// character, and how many bytes it takes (1 for such a byte).
struct Utf8Character {
    std::optional<char32_t> code;
    std::size_t length = 1;
};

// The character at `at`. A surrogate encoded on its own (as a UTF-16 text converted one unit at a
// time leaves it) counts as a character here, so that writers can name it; well-formed UTF-8 holds
// none. Overlong forms, code points past U+10FFFF and sequences cut short start no character.
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

// Appends the code point's UTF-8 bytes; a surrogate takes the three bytes utf8CharacterAt reads back.
void appendUtf8(std::string& out, char32_t code);

}  // namespace xmltext
