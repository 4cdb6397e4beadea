// The font table calls of the procedural interface.
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/TextCheck.hxx"
#include "core/UfCall.hxx"
#include "fonts/FontTable.hxx"
#include "uf/uf.h"
#include "uf/uf_ugfont.h"

namespace {
// The font table of a tag, or the error code the call returns.
int fontTable(tag_t tag, nxhost::FontTable*& table) {
    // An unknown tag is reported as a bad tag; a known tag that is not a font table is reported as
    // a bad first parameter.
    if (nxhost::findTag(tag) == nullptr) return UF_err_bad_tag;
    table = nxhost::findTagAs<nxhost::FontTable>(tag);
    return table == nullptr ? UF_err_bad_parameter_number_1 : 0;
}
}  // namespace

extern "C" {

int UF_UGFONT_ask_number_of_fonts(tag_t font_table, int* number_of_fonts) try {
    if (int status = nxhost::ufEnter("UF_UGFONT_ask_number_of_fonts")) return status;
    // The output pointer is checked before the table, so a null pointer is reported even when the
    // tag is also bad.
    if (number_of_fonts == nullptr) return UF_err_bad_parameter_number_2;
    nxhost::FontTable* table = nullptr;
    if (int status = fontTable(font_table, table)) return status;
    *number_of_fonts = table->count();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UGFONT_ask_number_of_fonts");
}

int UF_UGFONT_ask_font_name(tag_t font_table, int font_index, char** font_name) try {
    if (int status = nxhost::ufEnter("UF_UGFONT_ask_font_name")) return status;
    if (font_name == nullptr) return UF_err_bad_parameter_number_3;
    *font_name = nullptr;
    nxhost::FontTable* table = nullptr;
    if (int status = fontTable(font_table, table)) return status;
    // font_index is 1-based like the table: index 1 reads names()[0].
    if (!table->hasIndex(font_index)) return UF_UGFONT_err_bad_index;
    *font_name = nxhost::state().allocations.text(table->names()[static_cast<std::size_t>(font_index - 1)]);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UGFONT_ask_font_name");
}

int UF_UGFONT_add_font(tag_t font_table, const char* font_name, int* font_index) try {
    if (int status = nxhost::ufEnter("UF_UGFONT_add_font")) return status;
    if (font_index == nullptr) return UF_err_bad_parameter_number_3;
    *font_index = -1;
    if (font_name == nullptr || nxhost::refuseNonUtf8("UF_UGFONT_add_font", font_name)) return UF_err_bad_parameter_number_2;
    nxhost::FontTable* table = nullptr;
    if (int status = fontTable(font_table, table)) return status;
    // A font already in the table returns its existing index; it is never added twice.
    const int index = table->add(font_name);
    // A negative index means the host has no such font; the table is unchanged.
    if (index < 0) return UF_UGFONT_err_unknown_font;
    *font_index = index;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UGFONT_add_font");
}
}
