/*
 * Builds a prefixed, zero-padded number of a chosen width.
 */
#include "cam/preferences/PaddedNumber.hpp"

#include <cstdio>
#include <stdexcept>

namespace zentrik {

std::string formatPaddedNumber(int number, int width, const std::string& prefix) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%010d", number);
    // The bounds keep 10 - width a valid start: width 0 gives the prefix alone, and -5 at width 3
    // gives prefix005, since the sign sits in the first of the ten characters.
    if (width < 0 || width > 10) throw std::out_of_range("formatPaddedNumber: width " + std::to_string(width));
    const std::string text = digits;
    return prefix + text.substr(static_cast<std::size_t>(10 - width));
}

}  // namespace zentrik
