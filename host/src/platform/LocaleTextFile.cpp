#include "platform/locale_text_file.h"

#include <algorithm>

#include "nxhost/HostEvents.hxx"
#include "platform/install_file.h"
#include "xmltext/Utf8Check.hpp"

namespace platform {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

int refuseNonLocaleText(const std::string& path, std::string_view text) {
    const std::size_t bad = xmltext::firstBadUtf8Byte(text);
    if (bad == std::string_view::npos) return 0;
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n'));
    nxhost::recordEvent({nxhost::EventKind::FileRefused, path, "line " + std::to_string(line) + " is not UTF-8"});
    return line;
}

std::optional<std::string> readLocaleTextFile(const std::string& path) {
    std::optional<std::string> text = readInstallFile(path);
    if (!text || refuseNonLocaleText(path, *text) != 0) return std::nullopt;
    return text;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace platform
