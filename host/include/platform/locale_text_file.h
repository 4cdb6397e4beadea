// Text files read in the host's locale, which is UTF-8 on this host. A file in another encoding (a
// GBK settings file carried over from an older installation) is refused where it is read, so its
// bytes never become names, attributes or messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// 0 when the file's text is UTF-8 throughout; else the number (from 1) of the first line that is
// not, after the host has recorded the file as refused ("line N is not UTF-8").
int refuseNonLocaleText(const std::string& path, std::string_view text);

// An install file's text, read as platform::readInstallFile reads it: nothing when that gives
// nothing or the text is not UTF-8 (refused as above). A leading byte-order mark stays in the text.
std::optional<std::string> readLocaleTextFile(const std::string& path);

// The text without the byte-order mark that editors on Windows put before the first line of a
// UTF-8 file; the mark is no part of that line.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace platform
