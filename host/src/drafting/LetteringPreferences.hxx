// A part's lettering preferences: which font of its font table each kind of drafting text is
// lettered in. Kept with the part's drafting objects and saved with them.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace nxhost {

class FontTable;

struct LetteringPreferences {
    // Indices into the part's font table; a new part letters everything in font 1.
    int dimensionFont = 1;
    int appendedFont = 1;
    int toleranceFont = 1;
    int generalFont = 1;

    bool operator==(const LetteringPreferences& other) const {
        return dimensionFont == other.dimensionFont && appendedFont == other.appendedFont &&
               toleranceFont == other.toleranceFont && generalFont == other.generalFont;
    }
    bool operator!=(const LetteringPreferences& other) const { return !(*this == other); }
};

// Throws std::runtime_error naming the first font index the table does not have.
void checkLettering(const LetteringPreferences& lettering, const FontTable& fonts);

nlohmann::json letteringToJson(const LetteringPreferences& lettering);
// Throws std::runtime_error for fields it cannot read; the indices are checked by checkLettering.
LetteringPreferences letteringFromJson(const nlohmann::json& data);

// "dimension 1 blockfont, appended 1 blockfont, tolerance 1 blockfont, general 5 chinesef_fs"
std::string describeLettering(const LetteringPreferences& lettering, const FontTable& fonts);

}  // namespace nxhost
