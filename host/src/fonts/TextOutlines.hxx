// The outlines of a text as curves: the font's glyphs laid out on one line, scaled so the font's em
// size is the height asked for (the width also by the width scale in percent), the anchor point of
// the text's ink box on the frame's origin, in the frame's XY plane. A character the font lacks is
// drawn from another installed font (see FontFiles.hxx).
#pragma once

#include <string>
#include <vector>

#include <gp_Ax3.hxx>

#include "geometry/kernel/CurveRecords.hxx"

namespace nxhost {

struct TextLayout {
    std::string text;  // UTF-8
    std::string font;  // a name; see FontFiles.hxx for the file it maps to
    double height;
    double widthScale;  // percent
    int anchor;         // 0 to 8: top, middle, bottom row, each left, centre, right
    gp_Ax3 frame;
};

// The closed loops of every glyph, edge after edge. Throws std::runtime_error naming the reason: an
// empty text, a text that is not UTF-8 or holds a control character, a height or width scale that
// is not positive, a font file that is missing or cannot be read, a character no installed font
// has, a text without any outline, a height or width scale so small that the outlines' edges fall
// below the kernel's tolerance. The kernel's font messages are never printed.
std::vector<CurveRecord> layOutText(const TextLayout& layout);

}  // namespace nxhost
