// The sample assembly of the assembly commands, made in code:
//   product.prt        a 40 x 30 x 10 block "Insert" of its own at (300, 0, 0), no material; the
//                      components housing (at the identity) and cover (at (200, 0, 0), turned a
//                      quarter about Z)
//   housing.prt        a 100 x 50 x 20 steel block (7850 kg/m³) "Housing"; the component bolt at
//                      (10, 10, 20), the second level
//   bolt.prt           a Ø8 x 30 cylinder "Bolt", no material
//   parts/cover.prt    a 60 x 40 x 5 aluminium plate (2700 kg/m³) "Cover"
#pragma once

#include <string>
#include <vector>

namespace zentrik::tools {

// The sample files, each written after the parts it holds.
std::vector<std::string> assemblySampleFiles();
// Writes every sample file into the folder; the session's parts are as before.
void writeAssemblySample(const std::string& folder);
// examples/assembly of the source tree.
std::string assemblySampleFolder();

}  // namespace zentrik::tools
