/*
 * Explains why a text a plug-in handed the host is not UTF-8, showing the text with hidden bytes
 * written as \xHH, and records the refusal as a host error naming the call.
 */
#include "core/TextCheck.hxx"

#include "nxhost/HostEvents.hxx"
#include "xmltext/Utf8Check.hpp"

namespace nxhost {

namespace {
std::string hexByte(char byte) {
    static const char* const digits = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    return std::string("\\x") + digits[value >> 4] + digits[value & 0xF];
}

// The text with every byte that is not part of a printable UTF-8 character written as \xHH.
std::string shown(std::string_view text) {
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        // Each pass copies the well-formed run before the next bad byte, escaping C0 controls and
        // DEL, then escapes that one bad byte and resumes after it; for the bytes 61 FF 62 the
        // result is a\xFFb.
        const std::size_t bad = xmltext::firstBadUtf8Byte(text.substr(i));
        const std::size_t end = bad == std::string_view::npos ? text.size() : i + bad;
        for (; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            result += byte < 0x20 || byte == 0x7F ? hexByte(text[i]) : std::string(1, text[i]);
        }
        if (i < text.size()) result += hexByte(text[i++]);
    }
    return result;
}
}  // namespace

std::string notUtf8(std::string_view text) {
    const std::size_t bad = xmltext::firstBadUtf8Byte(text);
    if (bad == std::string_view::npos) return {};
    return "the text \"" + shown(text) + "\" is not UTF-8 (byte " + std::to_string(bad + 1) + " is " + hexByte(text[bad]) + ")";
}

bool refuseNonUtf8(const char* call, std::string_view text) {
    const std::string why = notUtf8(text);
    if (why.empty()) return false;
    // Only records; the caller decides what to throw or return once this answers true.
    recordEvent({EventKind::HostError, "", std::string(call) + ": " + why, 0});
    return true;
}

}  // namespace nxhost
