// Reading the scripted user's words as block values. Numbers read as in the C locale, and a word
// must be a number as a whole: "12abc" is refused, not read as 12.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace nxhost {

// Each throws std::runtime_error with a user-facing reason.
const std::string& oneUserValue(const std::vector<std::string>& values);
double parseUserNumber(const std::string& word);
int parseUserInteger(const std::string& word);
// on/off, true/false, yes/no, 1/0.
bool parseUserToggle(const std::string& word);
// A point or vector: one word "x,y,z" or three words.
std::array<double, 3> parseUserTriple(const std::vector<std::string>& words);

}  // namespace nxhost
