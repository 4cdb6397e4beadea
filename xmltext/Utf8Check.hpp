// Whether bytes are well-formed UTF-8 text.
#pragma once

#include <cstddef>
#include <string_view>

namespace xmltext {

// The offset of the first byte that does not start or continue a well-formed UTF-8 character (an
// overlong form, a surrogate, a code point beyond U+10FFFF, a character cut short) or that is a NUL,
// which no XML text holds; npos when there is none.
std::size_t firstBadUtf8Byte(std::string_view text);

}  // namespace xmltext
