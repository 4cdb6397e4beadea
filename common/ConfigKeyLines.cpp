/*
 * Recognises and splits config.dat's key = value lines, trimming both sides and comparing keys
 * without ASCII case.
 */
#include "common/ConfigKeyLines.hpp"

#include "common/AsciiCase.hpp"
#include "common/BlankTrimming.hpp"

namespace zentrik {

bool isConfigKeyLine(const std::string& line, const std::string& key) {
    if (line.empty() || line.front() == '!' || line.front() == '#') return false;
    // Without an "=", find gives npos and substr takes the whole line as the key.
    std::string lineKey = line.substr(0, line.find('='));
    return equalsIgnoringAsciiCase(trimBlanks(lineKey), key);
}

int splitKeyValue(const std::string& line, std::string& value, std::string& key) {
    value.clear();
    key.clear();
    if (line.empty()) return -1;
    const std::size_t equals = line.find('=');
    key = line.substr(0, equals);
    if (equals != std::string::npos) value = line.substr(equals + 1);
    trimBlanks(key);
    trimBlanks(value);
    return 0;
}

}  // namespace zentrik
