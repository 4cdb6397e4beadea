// A drafting object's preferences as the procedural interface reads and writes them whole: 100
// integer entries (mpi), 70 real entries (mpr) and the radius and diameter symbol texts. The
// entries this host gives a meaning to are in the table of DraftingPreferences.cpp; the others are
// kept as written.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "uf/uf_drf.h"

namespace nxhost {

// The longest symbol text: its buffer holds the text and a terminating zero.
constexpr std::size_t kSymbolTextMaxBytes = UF_DRF_SYMBOL_TEXT_BUFSIZE - 1;

// Entries this host gives a meaning to.
namespace preference {
constexpr int kToleranceDecimals = 4;      // mpi: decimal places of the tolerance values
constexpr int kToleranceType = 6;          // mpi: tolerance type + 1 (NXOpen::Annotations::ToleranceType)
constexpr int kRadiusSymbolKind = 17;      // mpi: 1 the host's symbol, 2 none, 3 the radius symbol text
constexpr int kDiameterSymbolKind = 18;    // mpi: 1 the host's symbol, 2 none, 3 the diameter symbol text
constexpr int kUpperTolerance = 24;        // mpr: upper deviation, part units
constexpr int kLowerTolerance = 25;        // mpr: lower deviation, part units
constexpr int kDimensionTextSize = 32;     // mpr: character size of the value
constexpr int kToleranceTextSize = 36;     // mpr: character size of the tolerance
constexpr int kSymbolTextSize = 40;        // mpr: character size of the radius/diameter symbol
constexpr int kSymbolAspectRatio = 41;     // mpr: width to height of the symbol's characters
constexpr int kSymbolCharacterSpace = 42;  // mpr: space between the symbol's characters
constexpr int kSymbolDistance = 48;        // mpr: distance from the symbol to the value
}  // namespace preference

struct DraftingPreferences {
    std::array<int, UF_DRF_OBJECT_INTEGER_PREFERENCES> integers{};
    std::array<double, UF_DRF_OBJECT_REAL_PREFERENCES> reals{};
    std::string radiusSymbol;
    std::string diameterSymbol;

    // What a new dimension starts with.
    static DraftingPreferences initial();
};

// Why the host refuses preferences: one entry's value or a symbol text.
class PreferenceRefused : public std::runtime_error {
public:
    PreferenceRefused(bool textTooLong, const std::string& why) : std::runtime_error(why), textTooLong_(textTooLong) {}
    bool textTooLong() const { return textTooLong_; }

private:
    bool textTooLong_;
};

// Throws PreferenceRefused naming the first entry the host does not take.
void checkPreferences(const DraftingPreferences& preferences);

// "mpi[6]" or "mpr[24]".
std::string entryName(bool integer, int index);
// What an entry means, for `nxhost info`; empty for entries without a meaning here.
std::string entryMeaning(bool integer, int index);

struct ChangedEntry {
    bool integer;
    int index;
    double value;
};
// The entries that differ from initial(), integers first, each in index order.
std::vector<ChangedEntry> changedEntries(const DraftingPreferences& preferences);

}  // namespace nxhost
