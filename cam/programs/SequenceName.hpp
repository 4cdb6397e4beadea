// Names of tool paths renamed in sequence: the master name followed by the number written with at
// least two digits, never cut (9 gives 09, 10 gives 10, 100 gives 100).
#pragma once

#include <cstddef>
#include <string>

namespace zentrik {

std::string sequenceName(const std::string& masterName, std::size_t number);

}  // namespace zentrik
