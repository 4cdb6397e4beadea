// The drawing part that places a sheet's embedded pictures.
#pragma once

#include <string>
#include <vector>

#include "xlsx/Worksheet.hxx"

namespace xlsx {

// The drawing for the pictures; imageRelations[i] is the relationship id of picture i's image.
std::string writePictureDrawing(const std::vector<Picture>& pictures, const std::vector<std::string>& imageRelations);

// "image/png" for "png"; empty for a kind of picture the format cannot embed.
std::string imageContentType(const std::string& extension);

}  // namespace xlsx
