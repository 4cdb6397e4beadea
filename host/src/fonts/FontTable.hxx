// A part's font table: the fonts its lettering can use, numbered from 1 in the order they joined
// the table. Every part has one; a new part's table holds the host's standard fonts, and fonts
// the host has installed can be added. Fonts never leave a table, so an index stays valid.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NXOpen/NXObject.hxx"

namespace NXOpen {
class BasePart;
}

namespace nxhost {

// The fonts a new part's table starts with, in index order: the block font is font 1.
const std::vector<std::string>& standardFonts();
// The host's spelling of an installed font (standard fonts included), found without regard to
// letter case; none when the host has no font of that name.
std::optional<std::string> installedFont(const std::string& name);

class FontTable : public NXOpen::NXObject {
public:
    explicit FontTable(NXOpen::BasePart& owner);

    const std::vector<std::string>& names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }
    bool hasIndex(int index) const { return index >= 1 && index <= count(); }
    // 1-based; -1 when the table has no font of that name (letter case aside).
    int indexOf(const std::string& name) const;
    // The index of the font, added at the end when the table lacks it; -1 when the host has no
    // font of that name, and the table is unchanged.
    int add(const std::string& name);

    // The table holds nothing but the standard fonts: a part file need not list them.
    bool standard() const { return names_ == standardFonts(); }
    nlohmann::json save() const;
    // Throws std::runtime_error for a list that is not the standard fonts followed by installed
    // fonts, each once.
    void load(const nlohmann::json& data);
    // "1 blockfont, 2 ideas_iso, ..."
    std::string listing() const;

private:
    NXOpen::BasePart& owner_;
    std::vector<std::string> names_;
};

}  // namespace nxhost
