// The checksum written with each body's BREP text in a part file, so damage to the text is found
// before the kernel reads it.
#pragma once

#include <string>

namespace nxhost {

// "crc32:" and the CRC-32 of the text as eight lower-case hexadecimal digits.
std::string brepChecksum(const std::string& text);

}  // namespace nxhost
