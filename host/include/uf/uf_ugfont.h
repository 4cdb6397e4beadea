// A part's font table through the procedural interface: the fonts lettering can use, numbered
// from 1 in the order they joined the table. The table is the part's object of type
// UF_font_table_type (UF_OBJ_cycle_objs_in_part finds it). The calls need an open UF_initialize.
#pragma once

#include "uf/uf_defs.h"

#define UF_UGFONT_err_unknown_font 1401  // the host has no font of that name to add
#define UF_UGFONT_err_bad_index 1402     // no font of the table has that index

extern "C" {
int UF_UGFONT_ask_number_of_fonts(tag_t font_table, int* number_of_fonts);
// The name of the font at font_index (1-based), handed out as host memory: give it back with
// UF_free.
int UF_UGFONT_ask_font_name(tag_t font_table, int font_index, char** font_name);
// Adds one of the host's fonts to the table and gives its index; a font the table already has
// (letter case aside) keeps its index. A font the host does not have leaves the table as it was,
// sets *font_index to -1 and returns UF_UGFONT_err_unknown_font.
int UF_UGFONT_add_font(tag_t font_table, const char* font_name, int* font_index);
}
