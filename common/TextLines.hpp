// Reading text tables line by line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zentrik {

// Appends every line of the file (empty lines kept, no comment rule; a carriage return ending a
// line is dropped). 0 when read; 1 after the message "无法打开文件" when the file does not open or
// cannot be read, the list left as it was.
int readTextFileLines(const std::string& path, std::vector<std::string>& lines);

// Reads one line of an open file (null: no file) up to a line feed or the end of the file; the line
// feed and a carriage return ending the line are not stored. 0 when the line ended at a line feed
// or any character was read; 1 at the end of the file with nothing read; -1 without a file or
// after a read error with nothing read.
int readTextLine(std::FILE* file, std::string& line);

}  // namespace zentrik
