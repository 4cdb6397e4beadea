// Pictures of a part's drawing sheets, as the host displays them.
#pragma once

#include <string>
#include <vector>

namespace NXOpen {
class Part;
}

namespace nxhost {

// The names of the part's drawing sheets, in the order they were made.
std::vector<std::string> sheetNames(NXOpen::Part& part);

// Writes the sheet (its name, letter case aside) as an SVG picture: the paper, the lines on it with
// their widths and colours, the marks (arrowheads), and the part's drawing dimensions (as they read,
// at their origins) and feature control frames that stand on it: those placed while it was open,
// and, on the open sheet, those that have no sheet of their own. The picture's user units are the sheet's
// millimetres with y upwards, so a line's end points read as the sheet's coordinates. Throws
// std::runtime_error naming the fault when the part has no such sheet or the file cannot be
// written; a failed write leaves no file behind and an existing file unchanged.
void writeSheetPicture(NXOpen::Part& part, const std::string& sheet, const std::string& path);

}  // namespace nxhost
