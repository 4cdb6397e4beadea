// Texts that become part of a file name must be names any file system takes, so that a file made
// here can travel.
#pragma once

#include <string>

namespace zentrik {

// Whether the text holds a path separator, : * ? " < > | or a control character.
bool holdsRefusedFileNameCharacter(const std::string& text);

// Whether the platform keeps the file name for a device (con, prn, aux, nul, com1 to com9, lpt1 to
// lpt9), in any letter case, alone or with any extension: writing to it would reach the device.
bool isDeviceName(const std::string& fileName);

// Whether the text can stand as a whole file name: not empty, not "." or "..", none of the refused
// characters, no blank or dot at either end (which some file systems drop silently), and no
// device's name.
bool isPlainFileName(const std::string& text);

}  // namespace zentrik
