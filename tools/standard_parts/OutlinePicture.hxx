// A picture of a part for a dialog's preview: the edges of its bodies seen from an isometric
// direction, dark lines on white, as a 24-bit BMP file.
#pragma once

#include <string>

namespace NXOpen {
class Part;
}

namespace zentrik::tools {

void writeOutlinePicture(NXOpen::Part& part, const std::string& path);
// The picture shown before a feature is chosen: a white field in a grey frame.
void writeEmptyPicture(const std::string& path);

}  // namespace zentrik::tools
