#include "geometry/model/NumberText.hxx"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace nxhost {

std::string shortestText(double value) {
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string listingText(double value) {
    if (std::abs(value) < 1e-9) value = 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace nxhost
