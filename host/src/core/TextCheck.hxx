// Text a plug-in hands the host (names, typed texts) is UTF-8; anything else is refused where it
// enters, before it can reach a part file or a transcript.
#pragma once

#include <string>
#include <string_view>

namespace nxhost {

// Empty when the text is well-formed UTF-8 without a NUL; else why not, with the text shown and the
// first bad byte named by its place (from 1) and value, so that an invisible byte can be seen.
std::string notUtf8(std::string_view text);

// Records a host error naming the call when the text is not UTF-8; true when it was refused.
bool refuseNonUtf8(const char* call, std::string_view text);

}  // namespace nxhost
