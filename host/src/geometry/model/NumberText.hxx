// Numbers as the stand-in writes them: the shortest text that reads back as the same double (for
// expressions), and the "%g" form of listings; and how it reads a number a user wrote.
#pragma once

#include <optional>
#include <string>

namespace nxhost {

std::string shortestText(double value);
// "%g", with a residue below 1e-9 written as 0 so listings show no "-0" or "1e-16".
std::string listingText(double value);
// Where a number a user wrote begins: past a leading plus sign, which from_chars does not take (a
// plus before a minus is kept, so that the text is refused).
const char* afterPlusSign(const std::string& text);
// The whole text as a finite number in the C locale, a leading plus sign allowed ("+1"); none for
// anything else, "inf" and "nan" included.
std::optional<double> numberOfText(const std::string& text);

}  // namespace nxhost
