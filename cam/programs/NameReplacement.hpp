// Find and replace in a program-group name, repeated until the name no longer holds the text.
#pragma once

#include <cstddef>
#include <string>

namespace zentrik {

enum class ReplacementOutcome {
    Replaced,    // the name no longer holds the find text
    NotFound,    // the name never held it
    TooLong,     // the name grew past the longest name the host keeps
    DoesNotEnd,  // the replacements kept making the find text again
};

struct NameReplacement {
    ReplacementOutcome outcome;
    std::string name;  // the changed name when Replaced, else the name as given
};

// Replaces the first occurrence of `find` (not empty) by `replacement` and searches again from the
// start of the changed name until `find` is gone: with find AB and replacement A, AABB gives AAB,
// then AA. A replacement that holds `find` would never end, so the caller refuses it first; any
// other pair that keeps the search going is stopped here: when the name grows past maxLength bytes
// (each step then lengthens it, so it can never shrink back) or after a bounded number of steps.
NameReplacement replaceUntilGone(const std::string& name, const std::string& find, const std::string& replacement,
                                 std::size_t maxLength);

}  // namespace zentrik
