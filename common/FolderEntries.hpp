// Walking a folder's entries through the host platform's directory search, in the order it gives.
#pragma once

#include <functional>
#include <string>

namespace zentrik {

// Calls visit(name, isFolder) for each entry of folder matching the pattern ("*", "*.prt"); a
// folder that cannot be read gives no entry.
void forEachFolderEntry(const std::string& folder, const std::string& pattern,
                        const std::function<void(const std::string& name, bool isFolder)>& visit);

}  // namespace zentrik
