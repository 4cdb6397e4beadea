// Reading a file's bytes whole.
#pragma once

#include <optional>
#include <string>

namespace zentrik {

// The file's bytes; nothing when it does not open or cannot be read to its end (a folder, a read
// error).
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace zentrik
