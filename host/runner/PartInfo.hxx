// `nxhost info --json`: a part's description as JSON.
#pragma once

#include <string>

namespace nxhost::runner {

// {"part": path, "lines": [{"depth", "text", and for an object "id" (kind:N as a script names it),
// "also" (a second name such as "arc:0" for "curve:1"), "tag" and, for faces and edges, "at"
// [x, y, z]}]}. Invalid UTF-8 in names is replaced, so the output always parses.
std::string partInfoJson(const std::string& description);

}  // namespace nxhost::runner
