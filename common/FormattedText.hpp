// printf-style formatting into a text of any length: the commands' messages and listing lines keep
// their printf formats without a fixed-size buffer that a long text could overflow.
#pragma once

#include <string>

namespace zentrik {

// The text std::snprintf makes of the format and arguments (C numeric locale rules).
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zentrik
