// Texts that become part of a file name must be names any file system takes, so that a file made
// here can travel.
#pragma once

#include <string>

namespace zentrik {

// Whether the text holds a path separator, : * ? " < > | or a control character.
bool holdsRefusedFileNameCharacter(const std::string& text);

// Whether the text can stand as a whole file name: not empty, not "." or "..", none of the refused
// characters, and no blank or dot at either end (which some file systems drop silently).
bool isPlainFileName(const std::string& text);

}  // namespace zentrik
