/*
 * Decodes and encodes single UTF-8 characters. utf8CharacterAt takes the sequence length and the
 * allowed second-byte range from the lead byte, then folds six bits of each continuation byte into
 * the code. appendUtf8 writes any code point it is given.
 */
#include "xmltext/Utf8Characters.hpp"

namespace xmltext {

namespace {
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    // The second byte's range rules out overlong forms and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, so they fall through to the no-character
    // branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    // This is checked before text[at + 1] is read, so a sequence cut off at the text's end starts
    // no character.
    if (text.size() - at < length) return {};
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return {};
    // The lead keeps 7 - length bits: 0x7F >> 2 = 0x1F for two bytes. So C3 A9 gives (0x03 << 6) |
    // 0x29 = 0xE9.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!continuation(byte)) return {};
        code = (code << 6) | (byte & 0x3Fu);
    }
    return {code, length};
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace xmltext
