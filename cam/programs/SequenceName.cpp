/*
 * Appends the number to the master name, padding a single digit with one leading zero.
 */
#include "cam/programs/SequenceName.hpp"

namespace zentrik {

std::string sequenceName(const std::string& masterName, std::size_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return masterName + digits;
}

}  // namespace zentrik
