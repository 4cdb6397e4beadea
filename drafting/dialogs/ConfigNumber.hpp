// A number kept in config.dat.
#pragma once

#include <string>

namespace zentrik {

// value = the number of key; false (value untouched) when the key is missing, or its value, blanks
// around it aside, is not one finite decimal number.
bool getConfigNumber(const std::string& key, double& value);

}  // namespace zentrik
