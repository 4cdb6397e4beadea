// The one conversion between the host's locale text (UTF-8 on this host) and the UTF-16 text of the
// automation runtime. Malformed input never fails: each bad sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "platform/ole_types.h"

namespace platform {

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

// A new BSTR holding the text; the caller frees it with SysFreeString.
BSTR newBstr(std::string_view text);
// The BSTR's text; empty for null.
std::string bstrText(BSTR text);

}  // namespace platform
