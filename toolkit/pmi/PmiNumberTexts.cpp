#include "toolkit/pmi/PmiNumberTexts.hpp"

#include <charconv>
#include <vector>

namespace zentrik::pmi {

std::string paddedNumber(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    // As printf pads: the sign goes before the zeros, which then fill one place less.
    if (value < 0) return "-" + (digits.size() > 2 && digits.front() == '0' ? digits.substr(1) : digits);
    return digits;
}

std::string sixDecimals(double value) {
    // Room for the largest double written out in full, its sign and six decimals.
    std::vector<char> text(400);
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    return std::string(text.data(), written.ptr);
}

}  // namespace zentrik::pmi
