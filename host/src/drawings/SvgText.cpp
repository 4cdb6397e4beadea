/*
 * Builds SVG fragments from drawing data: numbers, text fit for XML, palette colours and arrowhead
 * polygons. svgEscaped works in three steps in this order: it repairs bytes that are not
 * well-formed UTF-8, drops characters XML does not allow, then escapes markup characters.
 */
#include "drawings/SvgText.hxx"

#include <cstdio>
#include <string_view>

#include "xmltext/Utf8Check.hpp"
#include "xmltext/XmlCharacters.hpp"

namespace nxhost {

std::string svgNumber(double value) {
    char text[40];
    // For example, 12.3456789 becomes "12.3457" and 0.5 becomes "0.5"; very large or small values
    // switch to exponent form, such as "1e-07".
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

namespace {

// A byte that is no part of a well-formed UTF-8 character becomes U+FFFD: a picture is UTF-8 whole.
std::string wellFormedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each pass copies the well-formed run before the bad byte and then resumes just after that
    // byte, so a run of bad bytes gives one U+FFFD each.
    for (std::size_t bad = xmltext::firstBadUtf8Byte(text); bad != std::string_view::npos;
         bad = xmltext::firstBadUtf8Byte(text)) {
        out.append(text.substr(0, bad));
        // A NUL is no XML character, left out below like the others.
        out += text[bad] == '\0' ? "" : "\xEF\xBF\xBD";
        text.remove_prefix(bad + 1);
    }
    out.append(text);
    return out;
}

}  // namespace

std::string svgEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : xmltext::xmlCharactersOnly(wellFormedUtf8(text))) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c; break;
        }
    }
    return out;
}

std::string svgPaletteColour(int index) {
    // The index becomes zero-based, and an index outside 1..216 is treated as 1. For example,
    // index 2 gives cube 1, which is "#000033".
    const int cube = (index >= 1 && index <= 216 ? index : 1) - 1;
    char text[8];
    // Each channel is one base-6 digit of the cube number times 51, so it stays within 0..255.
    // Eight bytes hold "#rrggbb" and its terminating NUL.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", (cube / 36) % 6 * 51, (cube / 6) % 6 * 51, cube % 6 * 51);
    return text;
}

std::string svgArrowhead(const SheetArrow& arrow, const std::string& colour) {
    std::string points;
    // Points are written as "x,y" pairs separated by single spaces, in the order corners() gives
    // them.
    for (const auto& [x, y] : arrow.corners()) points += (points.empty() ? "" : " ") + svgNumber(x) + "," + svgNumber(y);
    return "<polygon class=\"arrowhead\" points=\"" + points + "\" fill=\"" + (arrow.filled ? colour : "none") + "\" stroke=\"" +
           (arrow.outlined ? colour : "none") + "\" stroke-width=\"0.18\"/>";
}

}  // namespace nxhost
