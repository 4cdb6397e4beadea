// Letter case as the host's platform ignores it in file names: every character that has a simple
// case folding in Unicode folds to it, not only the ASCII letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nxhost {

// Every stride-th character from first to last folds to itself plus offset.
struct CaseFoldingRun {
    char32_t first;
    char32_t last;
    std::uint8_t stride;
    std::int32_t offset;
};

// The runs, ordered and disjoint (CaseFoldingTable.cpp, generated).
extern const CaseFoldingRun kCaseFoldingRuns[];
extern const std::size_t kCaseFoldingRunCount;

// The character's simple case folding; a character without one folds to itself.
char32_t foldCase(char32_t character);

// Whether two texts are the same once each character is folded. A text that is not UTF-8 (a name
// the file system holds in another encoding) has no characters to fold: only its ASCII letters
// fold, and its other bytes compare as they stand.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace nxhost
