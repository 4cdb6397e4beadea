/*
 * Walks a folder with the FindFirstFileA/FindNextFileA search, handing each entry's name and
 * folder flag to visit. A unique_ptr with SearchCloser holds the search handle, so it is closed
 * when the loop ends or when visit throws.
 */
#include "common/FolderEntries.hpp"

#include <memory>

#include "common/InstallPaths.hpp"
#include "platform/win_find_file.h"

namespace zentrik {

namespace {
struct SearchCloser {
    void operator()(void* search) const { FindClose(search); }
};
}  // namespace

void forEachFolderEntry(const std::string& folder, const std::string& pattern,
                        const std::function<void(const std::string& name, bool isFolder)>& visit) {
    const std::string query = folder + kPathSeparator + pattern;
    WIN32_FIND_DATAA found{};
    HANDLE first = FindFirstFileA(query.c_str(), &found);
    // No match or an unreadable folder gives an invalid handle: nothing is visited and nothing
    // needs closing.
    if (first == INVALID_HANDLE_VALUE) return;
    const std::unique_ptr<void, SearchCloser> search(first);
    // A do-while loop, because FindFirstFileA has already filled found with the first entry.
    do {
        visit(found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileA(search.get(), &found) != 0);
}

}  // namespace zentrik
