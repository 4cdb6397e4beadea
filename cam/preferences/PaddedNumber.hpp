#pragma once

#include <string>

namespace zentrik {

// prefix + the last `width` characters of the number written zero-padded to ten characters
// ("%010d"): 7 with width 2 gives prefix07, 123 with width 2 gives prefix23. A width outside 0..10
// throws std::out_of_range.
std::string formatPaddedNumber(int number, int width, const std::string& prefix);

}  // namespace zentrik
