// Files of the install folder as every reader takes them. The user or another program may have put
// anything at a settings path (a link to a device, a pipe, a folder); such a file is refused at
// once, before a byte is read, so no reader waits for a writer or reads without end.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The file's bytes. Nothing when no file is there (no event: a missing file is an answer), and
// nothing after the host has recorded the file as refused when it is not a regular file ("not a
// regular file") or exists but cannot be read ("cannot be read (REASON)", the system's reason).
std::optional<std::string> readInstallFile(const std::string& path);

// Whether readInstallFile would read the file, for a reader that opens it itself; a refusal is
// recorded the same way.
bool installFileReadable(const std::string& path);

}  // namespace platform
