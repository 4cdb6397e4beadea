// Taking the fit grid layout files apart: splitting at a set of delimiters and trimming.
#pragma once

#include <string>
#include <vector>

namespace zentrik {

// Appends the pieces of text between runs of delimiter characters; never an empty piece.
void splitByDelimiters(const std::string& text, std::vector<std::string>& pieces, const std::string& delimiters);
// Removes the characters of the set from both ends of text.
void trimChars(std::string& text, const std::string& characters);

}  // namespace zentrik
