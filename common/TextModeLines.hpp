// Reading a whole text file as lines the way a text-mode stream hands them out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zentrik {

// The lines of a file: a line ends at a line feed, a carriage return that ends a line is not part
// of it, and a line feed at the very end adds no empty line; a byte-order mark before the first
// line is no part of it. Nothing when there is no such file, or the host refuses it (not a
// regular file, unreadable, or not UTF-8 text, naming the line), so callers can leave their lists
// whole.
std::optional<std::vector<std::string>> readTextModeLines(const std::string& path);

// Splits text held in memory by the same rules.
std::vector<std::string> splitTextModeLines(const std::string& text);

}  // namespace zentrik
