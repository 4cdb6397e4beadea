// Splitting texts, numbers as text, list membership.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"

namespace zentrik {

// Appends the pieces of text between occurrences of the one-character delimiter, empty pieces
// included ("a,,b" gives three, "" gives one empty piece). Always 0.
int splitString(const char* delimiter, const char* text, std::vector<NXOpen::NXString>& pieces);
// The number as a default-formatted output stream writes it (the "%g" rule).
NXOpen::NXString doubleToString(double value);
bool isStringInList(const std::string& text, const std::vector<std::string>& list);

}  // namespace zentrik
