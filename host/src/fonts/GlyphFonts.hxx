// The font files a text's glyphs come from: the chosen font's file, and the files a character it
// lacks is drawn from instead (see FontFiles.hxx). Files are opened when first needed, all at the
// same em size, so glyphs from different files match in size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Standard_Handle.hxx>

#include "core/TextCharacters.hxx"

class StdPrs_BRepFont;

namespace nxhost {

class GlyphFonts {
public:
    // Throws std::runtime_error when the chosen font's file is missing or cannot be read.
    GlyphFonts(const std::string& fontName, double emSize);
    ~GlyphFonts();
    GlyphFonts(const GlyphFonts&) = delete;
    GlyphFonts& operator=(const GlyphFonts&) = delete;

    // The chosen font, whose metrics place the text.
    StdPrs_BRepFont& chosen() { return *fonts_.front().font; }
    // The first font that has the character; throws std::runtime_error naming the character when
    // no installed font has it.
    StdPrs_BRepFont& fontFor(const TextCharacter& character);

private:
    struct Entry {
        std::string path;
        Handle(StdPrs_BRepFont) font;  // null until opened; stays null for a file that is missing
        bool tried = false;
    };
    StdPrs_BRepFont* open(Entry& entry);

    double emSize_;
    std::vector<Entry> fonts_;
};

// How a character is named in a message: the character itself and its code point, "中" (U+4E2D).
std::string characterName(const TextCharacter& character);

}  // namespace nxhost
