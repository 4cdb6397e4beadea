// Numbers as the PMI table writes them, independent of the process's locale.
#pragma once

#include <string>

namespace zentrik::pmi {

// "%03d": at least three digits, never cut (7 gives 007, 1234 gives 1234).
std::string paddedNumber(int value);
// "%f": six decimals (0.1 gives 0.100000).
std::string sixDecimals(double value);

}  // namespace zentrik::pmi
