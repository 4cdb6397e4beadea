// An open C file that closes itself.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace zentrik {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens path with the fopen mode; an empty handle when it does not open.
inline FileHandle openFile(const std::string& path, const char* mode) { return FileHandle(std::fopen(path.c_str(), mode)); }

}  // namespace zentrik
