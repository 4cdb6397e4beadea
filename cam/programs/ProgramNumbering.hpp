// The numbering rules of program-group names: trailing sequence numbers, the next number after a
// name, and the number widths the preferences offer.
#pragma once

#include <optional>
#include <string>

namespace zentrik {

// How many decimal digits end the name ("CAVITY099" has 3, "PROGRAM" none).
int trailingDigitCount(const std::string& name);

// The digit string plus one, kept to its own length, so a string of any length counts without an
// integer that could overflow: "7" gives "8", "099" gives "100", "9" gives "0", "99" gives "00".
std::string incrementDigitString(std::string digits);

// The longest run of trailing digits whose next number can be formed.
constexpr int kMaxNumberDigits = 10;

// The name of the next group after `name`: a name without trailing digits gets number 1 written
// with `width` digits (PROGRAM gives PROGRAM01 for width 2); otherwise its trailing digits count on
// by one within their own length (CAVITY7 gives CAVITY8, CAVITY099 gives CAVITY100, A9 gives A0).
// Throws std::out_of_range when the name ends in more than kMaxNumberDigits digits.
std::string nextNumberedName(const std::string& name, int width);

// The number width a stored width pattern names: "01~99" 2, "001~999" 3, "0001~9999" 4,
// "00001~99999" 5; no width for any other text (compared exactly).
std::optional<int> numberWidthOfPattern(const std::string& pattern);

// True when the number can be written with `width` digits (at least one) without losing its
// leading ones.
bool numberFitsWidth(unsigned long long number, int width);

}  // namespace zentrik
