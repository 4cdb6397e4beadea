// The "key = value" lines of config.dat.
#pragma once

#include <string>

namespace zentrik {

// True when the line is not empty, is not a comment ("!" or "#" as its first character), and the
// text before its first "=" (the whole line without one), trimmed of spaces and tabs, equals key
// when ASCII letter case is ignored. The key itself is taken as it stands, blanks included.
bool isConfigKeyLine(const std::string& line, const std::string& key);

// Splits the line at its first "=" into key and value, both trimmed of spaces and tabs (a line
// without "=" is all key). 0; -1 with both outputs empty for an empty line.
int splitKeyValue(const std::string& line, std::string& value, std::string& key);

}  // namespace zentrik
