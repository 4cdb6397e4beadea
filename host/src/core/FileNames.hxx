// File names as the host's platform compares them: without regard to letter case. A name that
// differs from a file of its folder only in case names that file.
#pragma once

#include <string>

namespace nxhost {

// Whether something of that name is in its folder: the name itself, or an entry whose name differs
// from it only in letter case. followLinks: a symbolic link counts only when what it names is
// there; otherwise a link, even one to nothing, counts as something the user made there. A name
// the system will not let the host look at (no permission to search its folder, a loop of links)
// counts as there: it is no free name, and reading it tells the reason.
bool nameTaken(const std::string& path, bool followLinks);

}  // namespace nxhost
