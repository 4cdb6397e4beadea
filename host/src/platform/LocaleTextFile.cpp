#include "platform/locale_text_file.h"

#include <algorithm>

#include "nxhost/HostEvents.hxx"
#include "xmltext/Utf8Check.hpp"

namespace platform {

int refuseNonLocaleText(const std::string& path, std::string_view text) {
    const std::size_t bad = xmltext::firstBadUtf8Byte(text);
    if (bad == std::string_view::npos) return 0;
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n'));
    nxhost::recordEvent({nxhost::EventKind::FileRefused, path, "line " + std::to_string(line) + " is not UTF-8"});
    return line;
}

}  // namespace platform
