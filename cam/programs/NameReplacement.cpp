#include "cam/programs/NameReplacement.hpp"

namespace zentrik {

namespace {
// Far more steps than any name within the host's length can need when its replacements end; a
// pair that cycles stops here instead of spinning.
constexpr std::size_t kMaxReplacementSteps = 100000;
}  // namespace

NameReplacement replaceUntilGone(const std::string& name, const std::string& find, const std::string& replacement,
                                 std::size_t maxLength) {
    if (find.empty() || name.find(find) == std::string::npos) return {ReplacementOutcome::NotFound, name};
    std::string changed = name;
    for (std::size_t step = 0; step < kMaxReplacementSteps; ++step) {
        const std::size_t at = changed.find(find);
        if (at == std::string::npos) return {ReplacementOutcome::Replaced, changed};
        changed.replace(at, find.size(), replacement);
        if (changed.size() > maxLength && replacement.size() > find.size()) return {ReplacementOutcome::TooLong, name};
    }
    return {ReplacementOutcome::DoesNotEnd, name};
}

}  // namespace zentrik
