// File names as the host's platform compares them: without regard to letter case. A name that
// differs from a file of its folder only in case names that file.
#pragma once

#include <string>

namespace nxhost {

// Whether something of that name is in its folder: the name itself, or an entry whose name differs
// from it only in letter case. followLinks: a symbolic link counts only when what it names is
// there; otherwise a link, even one to nothing, counts as something the user made there.
bool nameTaken(const std::string& path, bool followLinks);

}  // namespace nxhost
