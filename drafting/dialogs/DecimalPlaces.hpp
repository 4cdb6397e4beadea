// Numbers typed or configured as text, and the decimal places a tolerance written from them shows.
#pragma once

#include <string>

namespace zentrik {

// The decimal number at the start of text as atof reads it (leading blanks skipped, 0 when there
// is none); numberText = the characters that made it.
double leadingNumber(const std::string& text, std::string& numberText);
// The decimal places of a number's text written in fixed notation: the digits after "." less the
// exponent ("0.05" 2, "1" 0, "5e-05" 5, "1.5e+01" 0).
int fixedDecimalPlaces(const std::string& numberText);
// A number as "%g" writes it.
std::string shortestNumberText(double value);

}  // namespace zentrik
