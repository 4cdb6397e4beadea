// Whole numbers read from part files. The JSON library converts a number to a narrower integer
// type by dropping its high bits (4294967383 reads as 87, 18446744073709551615 as -1), so every
// reader asks for the range it accepts and gets nothing for a value outside it.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace nxhost {

// The value when it is a whole number from low to high; nothing for a fraction, a non-number or a
// whole number out of that range.
std::optional<long long> integerIn(const nlohmann::json& value, long long low, long long high);

// The value when it is a whole number that an int holds.
std::optional<int> intValue(const nlohmann::json& value);

}  // namespace nxhost
