#include "drafting/tools/LetteringFont.hpp"

#include <string>

#include "common/AsciiCase.hpp"
#include "uf/uf.h"
#include "uf/uf_assem.h"
#include "uf/uf_drf.h"
#include "uf/uf_obj.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ugfont.h"

namespace zentrik {

namespace {
// Gives a name the host handed out back with UF_free, on every path.
class HostText {
public:
    HostText() = default;
    HostText(const HostText&) = delete;
    HostText& operator=(const HostText&) = delete;
    ~HostText() {
        if (text_ != nullptr) UF_free(text_);
    }
    char** out() { return &text_; }
    const char* get() const { return text_; }

private:
    char* text_ = nullptr;
};

// The part's font table: its first object of the font table type.
tag_t fontTableOf(tag_t part) {
    tag_t table = NULL_TAG;
    if (UF_OBJ_cycle_objs_in_part(part, UF_font_table_type, &table) != 0) return NULL_TAG;
    return table;
}

// The font's index, added to the table when missing; -1 when it cannot be added.
int addFont(tag_t fontTable, const char* fontName) {
    int index = -1;
    if (UF_UGFONT_add_font(fontTable, fontName, &index) != 0) return -1;
    return index;
}
}  // namespace

int findFontIndex(tag_t fontTable, const char* fontName) {
    if (fontName == nullptr) return -1;
    int count = 0;
    if (UF_UGFONT_ask_number_of_fonts(fontTable, &count) != 0) return -1;
    const std::string wanted = toLowerAscii(fontName);
    for (int index = 1; index <= count; ++index) {
        HostText name;
        // A font whose name cannot be read is not the one asked for.
        if (UF_UGFONT_ask_font_name(fontTable, index, name.out()) != 0 || name.get() == nullptr) continue;
        if (toLowerAscii(name.get()) == wanted) return index;
    }
    return -1;
}

void setLetteringFont(const char* fontName) {
    const char* name = (fontName == nullptr || *fontName == '\0') ? kDefaultLetteringFont : fontName;
    const tag_t part = UF_ASSEM_ask_work_part();
    if (part == NULL_TAG) return;
    const tag_t fontTable = fontTableOf(part);
    if (fontTable == NULL_TAG) return;

    int index = findFontIndex(fontTable, name);
    if (index < 0) index = addFont(fontTable, name);
    if (index < 0) index = findFontIndex(fontTable, kFallbackLetteringFont);
    if (index < 0) return;

    // The general lettering font: the font of notes and labels, the text this wizard writes in
    // Chinese. Dimension, appended and tolerance text keep their fonts.
    UF_DRF_lettering_preferences_t lettering{};
    if (UF_DRF_ask_lettering_preferences(&lettering) != 0) return;
    lettering.general_font = index;
    UF_DRF_set_lettering_preferences(&lettering);
}

}  // namespace zentrik
