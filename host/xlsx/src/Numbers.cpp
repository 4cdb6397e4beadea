/*
 * Writes and reads doubles as locale-independent text through std::to_chars and std::from_chars.
 */
#include "Numbers.hxx"

#include <charconv>
#include <cmath>

namespace xlsx {

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "0";  // the format has no infinities; Excel never stores one
    char text[64];
    // With no format given, to_chars writes the shortest text that reads back as the same value.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars does not accept a leading '+', so it is dropped first. Empty text is rejected
    // below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace xlsx
