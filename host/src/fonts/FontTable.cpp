/*
 * Keeps a part's font table: a list of font names whose 1-based positions are the font indexes,
 * always starting with the standard fonts. add appends only fonts the host has installed, marks
 * the owning part modified and returns the font's index. save and load move the list to and from
 * JSON, and load accepts only installed, unduplicated names that begin with the standard fonts in
 * order.
 */
#include "fonts/FontTable.hxx"

#include <algorithm>
#include <stdexcept>

#include "NXOpen/BasePart.hxx"
#include "core/AsciiText.hxx"

namespace nxhost {

namespace {
// Fonts the host has installed besides the standard ones; a part adds them to its table when its
// lettering needs them (the Chinese fonts for Chinese notes).
const std::vector<std::string>& extraFonts() {
    static const std::vector<std::string> fonts = {"chinesef", "chinesef_fs", "chineset", "cadds4", "helios", "iso_1"};
    return fonts;
}
}  // namespace

const std::vector<std::string>& standardFonts() {
    static const std::vector<std::string> fonts = {"blockfont", "ideas_iso", "leroy", "kanji"};
    return fonts;
}

std::optional<std::string> installedFont(const std::string& name) {
    // Returns the spelling from the lists, so "CHINESEF" gives chinesef.
    for (const auto* fonts : {&standardFonts(), &extraFonts()})
        for (const std::string& font : *fonts)
            if (equalIgnoringAsciiCase(font, name)) return font;
    return std::nullopt;
}

FontTable::FontTable(NXOpen::BasePart& owner) : owner_(owner), names_(standardFonts()) {}

int FontTable::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (equalIgnoringAsciiCase(names_[i], name)) return static_cast<int>(i) + 1;
    return -1;
}

int FontTable::add(const std::string& name) {
    const std::optional<std::string> font = installedFont(name);
    if (!font) return -1;
    // A font already in the table keeps its index and leaves the part unmodified.
    if (int index = indexOf(*font); index > 0) return index;
    names_.push_back(*font);
    owner_.MarkModified();
    // The new font is last, so its index is the count, for example 5 after the four standard
    // fonts.
    return count();
}

nlohmann::json FontTable::save() const { return names_; }

void FontTable::load(const nlohmann::json& data) {
    if (!data.is_array()) throw std::runtime_error("fonts: not a list");
    std::vector<std::string> names;
    for (const nlohmann::json& entry : data) {
        if (!entry.is_string()) throw std::runtime_error("fonts: an entry is not a text");
        const std::string name = entry.get<std::string>();
        const std::optional<std::string> font = installedFont(name);
        // Unlike add, load needs the exact installed spelling and refuses a case variant.
        if (!font || *font != name) throw std::runtime_error("fonts: the host has no font \"" + name + "\"");
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw std::runtime_error("fonts: \"" + name + "\" is listed twice");
        names.push_back(name);
    }
    const std::vector<std::string>& standard = standardFonts();
    if (names.size() < standard.size() || !std::equal(standard.begin(), standard.end(), names.begin()))
        throw std::runtime_error("fonts: the list does not start with the standard fonts");
    // names_ is replaced only after every check passes, so a failed load leaves the table
    // unchanged.
    names_ = std::move(names);
}

std::string FontTable::listing() const {
    std::string text;
    // Produces text like: 1 blockfont, 2 ideas_iso, 3 leroy, 4 kanji.
    for (std::size_t i = 0; i < names_.size(); ++i) text += (i ? ", " : "") + std::to_string(i + 1) + " " + names_[i];
    return text;
}

}  // namespace nxhost
