#include "parts/NonNumbers.hxx"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nxhost {

namespace {
// A visited value: its parent's index among the visited (none for the document) and its key or index.
struct Visited {
    std::size_t parent;
    std::string token;
};
constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

// The JSON pointer of the visited value: each token after a "/", with "~" written "~0" and "/" "~1".
std::string pointerTo(const std::vector<Visited>& visited, std::size_t at) {
    std::vector<const std::string*> tokens;
    for (; visited[at].parent != kNoParent; at = visited[at].parent) tokens.push_back(&visited[at].token);
    std::string pointer;
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
        pointer += '/';
        for (char c : **token) {
            if (c == '~')
                pointer += "~0";
            else if (c == '/')
                pointer += "~1";
            else
                pointer += c;
        }
    }
    return pointer;
}
}  // namespace

std::optional<std::string> firstNonNumber(const nlohmann::json& document) {
    std::vector<Visited> visited{{kNoParent, ""}};
    // Values still to look at, each with its index in visited; children are pushed in reverse so
    // they are looked at in document order.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&document, 0}};
    while (!pending.empty()) {
        const auto [value, at] = pending.back();
        pending.pop_back();
        if (value->is_number_float()) {
            if (!std::isfinite(value->get<double>())) return pointerTo(visited, at);
        } else if (value->is_array() || value->is_object()) {
            const std::size_t first = pending.size();
            std::size_t index = 0;
            for (auto member = value->begin(); member != value->end(); ++member, ++index) {
                visited.push_back({at, value->is_array() ? std::to_string(index) : member.key()});
                pending.emplace_back(&member.value(), visited.size() - 1);
            }
            std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
        }
    }
    return std::nullopt;
}

}  // namespace nxhost
