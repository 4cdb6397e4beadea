#include "geometry/model/NumberText.hxx"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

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

const char* afterPlusSign(const std::string& text) {
    return text.c_str() + (text[0] == '+' && text[1] != '-' ? 1 : 0);
}

std::optional<double> numberOfText(const std::string& text) {
    const char* first = afterPlusSign(text);
    const char* last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace nxhost
