// The feature control frames of a drawing, drawn into its sheet's SVG picture.
#pragma once

#include <sstream>

namespace NXOpen {
class Part;
}

namespace nxhost {

class DrawingSheet;

// Each shown frame of the part's drawing that stands on the sheet (`open` when it is the part's
// open sheet) as the host draws it: a row of cells (the characteristic's
// symbol; the tolerance value with its zone shape and modifiers; each datum reference) placed at the
// frame's origin by its anchor, and each leader from the frame's side to its point, ending in an
// arrowhead. Coordinates are the sheet's (y up).
void drawFeatureControlFrames(std::ostringstream& svg, NXOpen::Part& part, const DrawingSheet& sheet, bool open);

}  // namespace nxhost
