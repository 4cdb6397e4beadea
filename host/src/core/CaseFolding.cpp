#include "core/CaseFolding.hxx"

#include <algorithm>
#include <vector>

#include "core/AsciiText.hxx"
#include "core/TextCharacters.hxx"
#include "xmltext/Utf8Check.hpp"

namespace nxhost {

char32_t foldCase(char32_t character) {
    const CaseFoldingRun* end = kCaseFoldingRuns + kCaseFoldingRunCount;
    const CaseFoldingRun* run =
        std::lower_bound(kCaseFoldingRuns, end, character, [](const CaseFoldingRun& r, char32_t c) { return r.last < c; });
    if (run == end || character < run->first || (character - run->first) % run->stride != 0) return character;
    return static_cast<char32_t>(static_cast<std::int64_t>(character) + run->offset);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (xmltext::firstBadUtf8Byte(a) != std::string_view::npos || xmltext::firstBadUtf8Byte(b) != std::string_view::npos)
        return equalIgnoringAsciiCase(a, b);
    const std::vector<TextCharacter> left = charactersOf(a);
    const std::vector<TextCharacter> right = charactersOf(b);
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const TextCharacter& x, const TextCharacter& y) { return foldCase(x.code) == foldCase(y.code); });
}

}  // namespace nxhost
