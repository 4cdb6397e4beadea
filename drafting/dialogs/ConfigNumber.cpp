#include "drafting/dialogs/ConfigNumber.hpp"

#include <cmath>

#include "common/BlankTrimming.hpp"
#include "common/ConfigStore.hpp"
#include "drafting/dialogs/DecimalPlaces.hpp"

namespace zentrik {

bool getConfigNumber(const std::string& key, double& value) {
    std::string text;
    if (getConfigValue(key, text) != 0) return false;
    trimBlanks(text);
    std::string numberText;
    const double number = leadingNumber(text, numberText);
    if (text.empty() || numberText.size() != text.size() || !std::isfinite(number)) return false;
    value = number;
    return true;
}

}  // namespace zentrik
