/*
 * Opens the chosen font's file at once and each fallback file only when a character first needs
 * it, all at the same em size, and answers which of them holds a given character. The constructor
 * throws when the chosen file is missing or cannot be read, then queues the fallback paths
 * unopened. open() tries each file once and keeps whatever it got. fontFor() walks the entries in
 * order with the chosen font first, so the chosen font wins whenever it has the glyph.
 */
#include "fonts/GlyphFonts.hxx"

#include <filesystem>
#include <stdexcept>

#include <Font_FTFont.hxx>
#include <StdPrs_BRepFont.hxx>

#include "fonts/FontFiles.hxx"

namespace nxhost {

namespace {
Handle(StdPrs_BRepFont) openFont(const std::string& path, double emSize) {
    Handle(StdPrs_BRepFont) font = new StdPrs_BRepFont();
    // A failed Init gives a null handle: the constructor turns that into a "cannot be read" error,
    // while a fallback entry simply stays null.
    if (!font->Init(NCollection_String(path.c_str()), emSize, 0)) return {};
    // The kernel's own fallback would search the system's fonts; the host picks the file itself.
    font->FTFont()->SetUseUnicodeSubsetFallback(false);
    return font;
}

}  // namespace

std::string characterName(const TextCharacter& character) {
    const std::string code = codePointName(character.code);
    // A control character is named by its code point alone: shown, it would be invisible.
    if (character.control()) return code;
    return "\"" + std::string(character.bytes) + "\" (" + code + ")";
}

GlyphFonts::GlyphFonts(const std::string& fontName, double emSize) : emSize_(emSize) {
    const FontFile file = fontFileFor(fontName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file.path, error))
        throw std::runtime_error("The font file " + file.path + " for font \"" + fontName + "\" is not installed");
    // The chosen entry is marked tried, so open() never reopens it; chosen() relies on the front
    // entry holding a non-null font, which the next check ensures.
    fonts_.push_back({file.path, openFont(file.path, emSize), true});
    if (fonts_.front().font.IsNull())
        throw std::runtime_error("The font file " + file.path + " for font \"" + fontName + "\" cannot be read");
    // Fallback entries start with a null font and tried false; each path is moved in.
    for (std::string& path : fallbackFontFiles(file.path)) fonts_.push_back({std::move(path), {}, false});
}

GlyphFonts::~GlyphFonts() = default;

StdPrs_BRepFont* GlyphFonts::open(Entry& entry) {
    // A missing or unreadable file keeps its null font, but tried stops it from being checked
    // again on later characters.
    if (!entry.tried) {
        entry.tried = true;
        std::error_code error;
        // The error_code overload does not throw; a path that cannot be checked counts as missing.
        if (std::filesystem::is_regular_file(entry.path, error)) entry.font = openFont(entry.path, emSize_);
    }
    return entry.font.get();
}

StdPrs_BRepFont& GlyphFonts::fontFor(const TextCharacter& character) {
    for (Entry& entry : fonts_)
        if (StdPrs_BRepFont* font = open(entry); font != nullptr && font->FTFont()->HasSymbol(character.code)) return *font;
    throw std::runtime_error("No installed font has the character " + characterName(character));
}

}  // namespace nxhost
