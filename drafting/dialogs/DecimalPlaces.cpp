/*
 * Reads a number from the start of text with strtod, counts the decimal places its text shows in
 * fixed notation, and writes a number back as "%g" does.
 */
#include "drafting/dialogs/DecimalPlaces.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace zentrik {

double leadingNumber(const std::string& text, std::string& numberText) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    numberText.assign(start, static_cast<std::size_t>(end - start));
    // When strtod consumes nothing, end equals start, so numberText comes back empty and the value
    // is 0.
    return end == start ? 0.0 : value;
}

int fixedDecimalPlaces(const std::string& numberText) {
    const std::string::size_type point = numberText.find('.');
    int fraction = 0;
    // The exponent search starts after the fraction digits, or at 0 when there is no point. For
    // "5e-05" that gives 0 fraction digits and an exponent of -5, so 5 places.
    std::string::size_type at = point == std::string::npos ? 0 : point + 1;
    if (point != std::string::npos)
        for (; at < numberText.size() && std::isdigit(static_cast<unsigned char>(numberText[at])); ++at) ++fraction;
    const std::string::size_type exponentMark = numberText.find_first_of("eE", at);
    long exponent = 0;
    if (exponentMark != std::string::npos) exponent = std::strtol(numberText.c_str() + exponentMark + 1, nullptr, 10);
    // A huge exponent must not wrap: the places are at most the digits written.
    exponent = std::clamp(exponent, -1000L, 1000L);
    // Places are the fraction digits minus the exponent, never below 0: "1.5e+01" is 1 - 1 = 0 and
    // "1e3" is max(0, -3) = 0.
    return static_cast<int>(std::max(0L, fraction - exponent));
}

std::string shortestNumberText(double value) {
    char text[64];
    // "%g" keeps at most six significant digits and switches to exponent form for small values, so
    // 1e-05 comes out as "1e-05".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace zentrik
