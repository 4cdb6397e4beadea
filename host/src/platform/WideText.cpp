#include "platform/wide_text.h"

#include "platform/ole_bstr.h"
#include "xmltext/Utf8Characters.hpp"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 character at text[i], advancing i past it, or past one byte where none starts
// (a surrogate encoded on its own included, as UTF-16 cannot carry it).
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const xmltext::Utf8Character character = xmltext::utf8CharacterAt(text, i);
    if (!character.code || (*character.code >= 0xD800 && *character.code <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += character.length;
    return *character.code;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = decodeUtf8(text, i);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            const char32_t offset = code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            xmltext::appendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            xmltext::appendUtf8(out, kReplacement);  // a surrogate without its partner
        } else {
            xmltext::appendUtf8(out, unit);
        }
    }
    return out;
}

BSTR newBstr(std::string_view text) {
    const std::u16string wide = toUtf16(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::string bstrText(BSTR text) {
    if (text == nullptr) return {};
    return toUtf8(std::u16string_view(text, SysStringLen(text)));
}

}  // namespace platform
