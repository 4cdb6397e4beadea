#include "core/JsonDepth.hxx"

#include <utility>
#include <vector>

namespace nxhost {

bool nestsDeeperThan(const nlohmann::json& data, std::size_t limit) {
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&data, 0}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        if (depth + 1 > limit) return true;
        for (const nlohmann::json& member : *value) pending.emplace_back(&member, depth + 1);
    }
    return false;
}

}  // namespace nxhost
