// The canned view orientations: rows are the view's X (right), Y (up) and Z (towards the viewer).
#pragma once

#include <string>

#include "NXOpen/MathTypes.hxx"
#include "geometry/kernel/Frames.hxx"

namespace nxhost {

constexpr int kCannedViewCount = 8;

// Codes as View::Canned numbers them; throws std::out_of_range for another code.
Values9 cannedMatrix(int code);
const char* cannedName(int code);
// The canned orientation nearest to a view orientation (the largest sum of agreeing axes).
int closestCanned(const Values9& rows);
// The canned name when the orientation is one, else "custom".
std::string viewOrientationName(const NXOpen::Matrix3x3& matrix);

}  // namespace nxhost
