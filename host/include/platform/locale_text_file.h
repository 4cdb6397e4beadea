// Text files read in the host's locale, which is UTF-8 on this host. A file in another encoding (a
// GBK settings file carried over from an older installation) is refused where it is read, so its
// bytes never become names, attributes or messages.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// 0 when the file's text is UTF-8 throughout; else the number (from 1) of the first line that is
// not, after the host has recorded the file as refused ("line N is not UTF-8").
int refuseNonLocaleText(const std::string& path, std::string_view text);

}  // namespace platform
