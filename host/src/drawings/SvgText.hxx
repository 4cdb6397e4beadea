// Pieces of a drawing's SVG picture: numbers, escaped text and the host's colours.
#pragma once

#include <string>

#include "drawings/DrawingSheet.hxx"

namespace nxhost {

// Six significant digits, as the picture's coordinates are written.
std::string svgNumber(double value);
// The text escaped for an element's content or an attribute value. A character XML 1.0 does not
// allow (control characters other than tab, line feed and carriage return, U+FFFE, U+FFFF) cannot
// stand in a picture at all, not even escaped, so it is left out; a byte that is not part of
// well-formed UTF-8 becomes U+FFFD.
std::string svgEscaped(const std::string& text);
// The colour of a palette index: this host's 6 x 6 x 6 colour cube, index 1 black, 36 cyan, 186
// magenta, 216 white; an index outside the cube is black.
std::string svgPaletteColour(int index);
// The arrowhead as an SVG polygon in the colour, filled and outlined as the arrow says.
std::string svgArrowhead(const SheetArrow& arrow, const std::string& colour);

}  // namespace nxhost
