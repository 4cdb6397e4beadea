// The shipped standard-part library and standard features, made in code:
//
// install/Data/data/<category>/<kind>/<size>/<part>.prt, solids of the standard sizes they name:
//   螺钉/内六角圆柱头螺钉  ISO 4762 socket head cap screws, head on top of z = 0, shank down:
//                          M6 (dk 10, k 6, s 5, t 3) x 16, 20; M8 (dk 13, k 8, s 6, t 4) x 20, 25
//   定位件/圆柱销         ISO 8734 dowel pins, upright from z = 0: D6 x 20, D8 x 30
//   定位件/定位圈         locating rings, upright from z = 0: D100 x 15 with a Ø36 bore
// install/Data/standardFeaturePart/: STDFeatureSet.dat, the feature tool bodies (a 40 x 20 x 10
// rectangular pocket and a 30 x 8 x 5 slot below z = 0, a Ø20 x 10 boss above it), each with an
// outline picture, and imageEmptyName.bmp.
#pragma once

#include <string>
#include <vector>

namespace zentrik::tools {

// Paths relative to the install folder, in the order they are written.
std::vector<std::string> standardPartFiles();
// Writes the file of that relative path below the install folder; the session's parts are as before.
void writeStandardPartFile(const std::string& installFolder, const std::string& relativePath);
// install/ of the source tree.
std::string shippedInstallFolder();

}  // namespace zentrik::tools
