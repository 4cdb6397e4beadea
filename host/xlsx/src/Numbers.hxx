// Numbers as the file format writes them: always with a dot, whatever the process locale says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xlsx {

// The shortest text that reads back as the same double.
std::string formatNumber(double value);
// nullopt unless the whole text is a number.
std::optional<double> parseNumber(std::string_view text);

}  // namespace xlsx
