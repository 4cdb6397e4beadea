// Removing blanks from texts in place.
#pragma once

#include <string>

namespace zentrik {

// Removes spaces and tabs at both ends; a text of only blanks becomes empty. Returns the text.
std::string& trimBlanks(std::string& text);
// Removes every space character (tabs stay).
void removeSpaces(std::string& text);

}  // namespace zentrik
