// The key = value store config.dat in the install folder's Data subfolder.
//
// A line ends at a line feed, at a carriage return (a carriage return and line feed pair is one
// line end) or at the end of the file. A line starting with "!" or "#" is a comment. Keys match
// without regard to ASCII letter case; the first matching line with a non-empty value wins.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace zentrik {

// Reads the next line of config.dat's format into line (the line end is not stored). 0 when a line
// was read; -1 with line empty when there is no file, the file was already at its end, or it
// cannot be read. A file whose last line ends with a line end yields one more, empty line.
int readConfigLine(std::FILE* file, std::string& line);

// The lines readConfigLine gives for the file at path, one after another to its end, read whole;
// a byte-order mark before the first line is no part of it. Nothing when there is no such file or
// the host refuses it (not a regular file, unreadable, not UTF-8).
std::optional<std::vector<std::string>> readConfigLines(const std::string& path);

// value = the value of key. 0 found; -2 no line gives a value; -1 no readable config.dat or no
// install folder. A byte-order mark before the first line is no part of that line. value is empty
// unless 0 is returned.
int getConfigValue(const std::string& key, std::string& value);

// Rewrites every line whose key matches as "KEY = VALUE" (key as given), keeping all other bytes
// of the file and each line's own line end (and a byte-order mark it starts with); a key no line
// holds is not added. The file is replaced
// in one step (through a link, the file linked to) and keeps its permission bits and access and
// modification times. 0 written; -1 when there is no config.dat, key or value holds a line break,
// or the new file cannot be made, written or put in place, and then config.dat is unchanged.
int setConfigValue(const std::string& key, const std::string& value);

// folder = the install folder named by zentrikToolKits_Dir. 0; 1 with folder empty when the
// variable is unset or empty.
int getInstallDirPath(std::string& folder);

// path = install folder + "/Data/config.dat" (one trailing "/" of the folder dropped) when that
// file is there and the host may read it: 0. -2 when it is missing or refused (not a regular
// file, unreadable; the refusal recorded), -1 when the install folder is unset or
// empty; path is empty unless 0 is returned.
int getConfigDatPath(std::string& path);

// 1 when the path names an existing entry (file, folder or link), else 0.
int fileExists(const std::string& path);

}  // namespace zentrik
