#include "parts/NonNumbers.hxx"

#include <cmath>
#include <utility>
#include <vector>

namespace nxhost {

std::optional<std::string> firstNonNumber(const nlohmann::json& document) {
    // Each entry: a value and its pointer; children are pushed in reverse so they pop in order.
    std::vector<std::pair<const nlohmann::json*, nlohmann::json::json_pointer>> pending{{&document, {}}};
    while (!pending.empty()) {
        auto [value, where] = std::move(pending.back());
        pending.pop_back();
        if (value->is_number_float()) {
            if (!std::isfinite(value->get<double>())) return where.to_string();
        } else if (value->is_array()) {
            for (std::size_t i = value->size(); i-- > 0;) pending.emplace_back(&(*value)[i], where / i);
        } else if (value->is_object()) {
            std::vector<std::pair<const nlohmann::json*, nlohmann::json::json_pointer>> members;
            for (auto member = value->begin(); member != value->end(); ++member)
                members.emplace_back(&member.value(), where / member.key());
            for (auto member = members.rbegin(); member != members.rend(); ++member) pending.push_back(std::move(*member));
        }
    }
    return std::nullopt;
}

}  // namespace nxhost
