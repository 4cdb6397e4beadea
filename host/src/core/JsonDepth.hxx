// How deep JSON nests, found without recursion: copying, comparing and writing JSON recurse once
// per level, so data nested without limit must be refused before any of that happens.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

namespace nxhost {

// True when arrays and objects nest more than `limit` levels deep (a scalar is level 0).
bool nestsDeeperThan(const nlohmann::json& data, std::size_t limit);

}  // namespace nxhost
