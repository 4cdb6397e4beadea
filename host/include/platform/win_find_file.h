// Searching a folder the way the Windows runtime does (FindFirstFileA / FindNextFileA / FindClose).
// The stand-in answers from the Linux folder: entries in the order NTFS gives them (by name, letter
// case ignored), "." and ".." first, and a pattern's "*" and "?" matched without regard to letter
// case, as the Windows file system matches names.
#pragma once

#include <cstdint>

#define MAX_PATH 260
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u

typedef void* HANDLE;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))

struct WIN32_FIND_DATAA {
    std::uint32_t dwFileAttributes;
    std::uint64_t nFileSize;
    // The entry's name; a name that does not fit is cut at MAX_PATH - 1 bytes, as the runtime does.
    char cFileName[MAX_PATH];
};

extern "C" {
// pattern: a folder path, "/", then a name pattern ("*", "*.prt"). Returns INVALID_HANDLE_VALUE when
// the folder cannot be read or nothing matches.
HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* found);
// Returns 0 when no entry is left.
int FindNextFileA(HANDLE search, WIN32_FIND_DATAA* found);
int FindClose(HANDLE search);
}
