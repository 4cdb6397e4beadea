/*
 * Checks, initialises and compares drafting preferences against one table of the entries that have
 * a meaning here, each with its initial value and allowed range. initial() writes the table's
 * values over zeroed arrays. checkPreferences runs every entry and both symbol texts through the
 * checks in a fixed order and throws at the first refusal. changedEntries lists what differs from
 * initial().
 */
#include "drafting/DraftingPreferences.hxx"

#include <cmath>
#include <cstdio>
#include <limits>

#include "drafting/DraftingCodes.hxx"

namespace nxhost {

namespace {
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// One meaningful preference entry. Integer entries also keep their bounds and initial value as
// doubles.
struct Entry {
    bool integer;
    int index;
    const char* meaning;
    double initial;
    double lowest;  // inclusive, unless positive
    double highest;
    bool positive;  // the value must be above 0
};

// The entries with a meaning in this host. The symbol size, aspect, spacing and distance take any
// number a user configured, 0 included; text sizes must be positive.
constexpr Entry kEntries[] = {
    {true, preference::kToleranceDecimals, "tolerance decimal places", 2, 0, 6, false},
    {true, preference::kToleranceType, "tolerance type", 1, 1, 12, false},
    {true, preference::kRadiusSymbolKind, "radius symbol kind", 1, 1, 3, false},
    {true, preference::kDiameterSymbolKind, "diameter symbol kind", 1, 1, 3, false},
    {false, preference::kUpperTolerance, "upper tolerance", 0, -kUnbounded, kUnbounded, false},
    {false, preference::kLowerTolerance, "lower tolerance", 0, -kUnbounded, kUnbounded, false},
    {false, preference::kDimensionTextSize, "dimension text size", 3.5, 0, kUnbounded, true},
    {false, preference::kToleranceTextSize, "tolerance text size", 2.5, 0, kUnbounded, true},
    {false, preference::kSymbolTextSize, "symbol text size", 3.5, -kUnbounded, kUnbounded, false},
    {false, preference::kSymbolAspectRatio, "symbol aspect ratio", 1.0, -kUnbounded, kUnbounded, false},
    {false, preference::kSymbolCharacterSpace, "symbol character spacing", 0.5, -kUnbounded, kUnbounded, false},
    {false, preference::kSymbolDistance, "symbol distance", 1.0, -kUnbounded, kUnbounded, false},
};

// A linear search over kEntries; it returns null for an entry the table does not describe.
const Entry* findEntry(bool integer, int index) {
    for (const Entry& entry : kEntries)
        if (entry.integer == integer && entry.index == index) return &entry;
    return nullptr;
}

std::string formatNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void checkEntry(bool integer, int index, double value) {
    // Every entry must be finite, including one with no meaning here.
    if (!std::isfinite(value)) throw PreferenceRefused(false, entryName(integer, index) + " is not a finite number");
    const Entry* entry = findEntry(integer, index);
    // An entry outside the table accepts any finite value and is kept as written.
    if (entry == nullptr) return;
    // A positive entry ignores lowest and highest: the dimension text size accepts 0.01 and
    // refuses 0.
    const bool inRange = entry->positive ? value > 0 : (value >= entry->lowest && value <= entry->highest);
    bool known = inRange;
    // The tolerance type entry must also name a known type after subtracting 1, so a value within
    // 1 to 12 that maps to no known type is still refused.
    if (known && integer && index == preference::kToleranceType)
        known = isToleranceType(toleranceTypeFromPreference(static_cast<int>(value)));
    // For example, mpi[4] = 7 is out of range 0 to 6 and gives "mpi[4] (tolerance decimal places)
    // cannot be 7".
    if (!known)
        throw PreferenceRefused(false, entryName(integer, index) + " (" + entry->meaning + ") cannot be " + formatNumber(value));
}

void checkSymbolText(const char* which, const std::string& text) {
    // The size is counted in bytes, so each byte of a multi-byte character counts toward the
    // limit.
    if (text.size() > kSymbolTextMaxBytes)
        throw PreferenceRefused(true, std::string("the ") + which + " symbol text is " + std::to_string(text.size()) +
                                          " bytes long; at most " + std::to_string(kSymbolTextMaxBytes) + " fit");
}
}  // namespace

DraftingPreferences DraftingPreferences::initial() {
    DraftingPreferences preferences;
    // Entries without a table row stay 0, from the value-initialised arrays.
    for (const Entry& entry : kEntries) {
        if (entry.integer)
            preferences.integers[static_cast<std::size_t>(entry.index)] = static_cast<int>(entry.initial);
        else
            preferences.reals[static_cast<std::size_t>(entry.index)] = entry.initial;
    }
    preferences.radiusSymbol = "R";
    preferences.diameterSymbol = "DIA";
    return preferences;
}

void checkPreferences(const DraftingPreferences& preferences) {
    for (std::size_t i = 0; i < preferences.integers.size(); ++i)
        checkEntry(true, static_cast<int>(i), preferences.integers[i]);
    // Integers are checked before reals, and the radius text before the diameter text. The first
    // failure in this order is the one reported.
    for (std::size_t i = 0; i < preferences.reals.size(); ++i) checkEntry(false, static_cast<int>(i), preferences.reals[i]);
    checkSymbolText("radius", preferences.radiusSymbol);
    checkSymbolText("diameter", preferences.diameterSymbol);
}

std::string entryName(bool integer, int index) {
    return std::string(integer ? "mpi[" : "mpr[") + std::to_string(index) + "]";
}

std::string entryMeaning(bool integer, int index) {
    const Entry* entry = findEntry(integer, index);
    return entry ? entry->meaning : "";
}

std::vector<ChangedEntry> changedEntries(const DraftingPreferences& preferences) {
    // The comparison is against a fresh initial(), so changing the table's initial values changes
    // which entries count as changed. Symbol texts are not compared.
    const DraftingPreferences initial = DraftingPreferences::initial();
    std::vector<ChangedEntry> changed;
    for (std::size_t i = 0; i < preferences.integers.size(); ++i)
        if (preferences.integers[i] != initial.integers[i]) changed.push_back({true, static_cast<int>(i), double(preferences.integers[i])});
    for (std::size_t i = 0; i < preferences.reals.size(); ++i)
        if (preferences.reals[i] != initial.reals[i]) changed.push_back({false, static_cast<int>(i), preferences.reals[i]});
    return changed;
}

}  // namespace nxhost
