#include "cam/programs/ProgramNumbering.hpp"

#include <stdexcept>

#include "cam/preferences/PaddedNumber.hpp"

namespace zentrik {

namespace {
bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int trailingDigitCount(const std::string& name) {
    int count = 0;
    for (auto it = name.rbegin(); it != name.rend() && isDecimalDigit(*it); ++it) ++count;
    return count;
}

std::string incrementDigitString(std::string digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';  // carry on; a carry out of the first digit is dropped
    }
    return digits;
}

std::string nextNumberedName(const std::string& name, int width) {
    const int digitCount = trailingDigitCount(name);
    if (digitCount == 0) return formatPaddedNumber(1, width, name);
    if (digitCount > kMaxNumberDigits)
        throw std::out_of_range("程序组名称末尾的数字超过" + std::to_string(kMaxNumberDigits) + "位，无法自动生成下一个编号");
    const std::size_t prefixLength = name.size() - static_cast<std::size_t>(digitCount);
    return name.substr(0, prefixLength) + incrementDigitString(name.substr(prefixLength));
}

std::optional<int> numberWidthOfPattern(const std::string& pattern) {
    static const struct {
        const char* pattern;
        int width;
    } kPatterns[] = {{"01~99", 2}, {"001~999", 3}, {"0001~9999", 4}, {"00001~99999", 5}};
    for (const auto& known : kPatterns)
        if (pattern == known.pattern) return known.width;
    return std::nullopt;
}

bool numberFitsWidth(unsigned long long number, int width) {
    if (width <= 0) return false;  // no digit at all: even 0 is lost
    if (width >= 20) return true;  // every unsigned long long has at most 20 digits
    unsigned long long limit = 1;  // becomes 10^width, the first number that needs more digits
    for (int i = 0; i < width; ++i) limit *= 10;
    return number < limit;
}

}  // namespace zentrik
