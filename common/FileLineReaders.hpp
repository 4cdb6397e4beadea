// Readers of the install folder's list and settings files, and opening a list file in Notepad.
#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"

namespace zentrik {

// Appends the entries of a file of the configurations folder: every line but those starting
// with "#", empty lines included. 0 when read, 1 after a message when the file does not open.
int readConfigFileLines(const char* fileName, std::vector<NXOpen::NXString>& lines);
// As readConfigFileLines for a file given by full path, skipping empty lines too.
int readSettingsFileLines(const char* fullPath, std::vector<NXOpen::NXString>& lines);
// Starts Notepad on a file of the configurations folder, or tells the user it is missing.
// Returns the status of the existence test (0 also when the file is missing).
int openConfigFileInNotepad(const char* fileName);

}  // namespace zentrik
