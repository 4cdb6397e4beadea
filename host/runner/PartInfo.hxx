// `nxhost info --json`: a part's description as JSON.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nxhost::runner {

// What `info` found wrong besides the description.
struct PartFaults {
    std::vector<std::string> notLoaded;  // why each part the file names could not be loaded
    // With --check: each invalid body as (the file of its part, the finding); empty when every body
    // is valid. Nothing without --check.
    std::optional<std::vector<std::pair<std::string, std::string>>> check;
};

// {"part": path, "lines": [{"depth", "text", and for an object "id" (kind:N as a script names it),
// "also" (a second name such as "arc:0" for "curve:1"), "tag" and, for faces and edges, "at"
// [x, y, z]}], "notLoaded": [why] when a part could not be loaded, "check": [{"part", "finding"}]
// with the check, "exit": code}. Invalid UTF-8 in names is replaced, so the output always parses.
std::string partInfoJson(const std::string& description, const PartFaults& faults, int exitCode);

}  // namespace nxhost::runner
