/*
 * Turns each outcome of replaceUntilGone into either a new name or the message the user is shown.
 */
#include "cam/programs/CamFindReplace.hpp"

#include "cam/programs/NameReplacement.hpp"
#include "common/AsciiCase.hpp"

namespace zentrik {

namespace {
constexpr const char* kReplacementHoldsFindText = "替换字符串中不能包含查找字符串";
constexpr const char* kReplacementNeverEnds = "查找替换无法结束，请修改查找或替换字符串";
}  // namespace

CamFindReplace::CamFindReplace(const std::string& find, const std::string& replacement, const CamFindReplaceTexts& texts,
                               std::size_t maxNameLength)
    : findText_(toUpperAscii(find)), replacement_(replacement), texts_(texts), maxNameLength_(maxNameLength) {}

// For example, find "ab" becomes "AB": the replacement "xAB" holds it and is refused, while "xab"
// does not and passes.
const char* CamFindReplace::pairRefusal() const {
    // Replacing again from the start would find the text in every replacement for ever.
    return replacement_.find(findText_) != std::string::npos ? kReplacementHoldsFindText : nullptr;
}

std::optional<std::string> CamFindReplace::rename(const std::string& name, const char*& refusal) const {
    const NameReplacement result = replaceUntilGone(name, findText_, replacement_, maxNameLength_);
    switch (result.outcome) {
        // A successful replacement clears refusal, so the caller can rely on it being null.
        case ReplacementOutcome::Replaced: refusal = nullptr; return result.name;
        case ReplacementOutcome::NotFound: refusal = texts_.findTextNotInName; break;
        case ReplacementOutcome::TooLong: refusal = texts_.replacedNameTooLong; break;
        case ReplacementOutcome::DoesNotEnd: refusal = kReplacementNeverEnds; break;
    }
    // Reached only when a refusal has been set, so no new name is given.
    return std::nullopt;
}

}  // namespace zentrik
