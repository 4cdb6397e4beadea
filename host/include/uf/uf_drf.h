// Drafting calls of the procedural interface: a drafting object's preferences, its appended-text
// spacing and its origin.
#pragma once

#include "uf/uf_defs.h"

// Sizes of the preference arrays and of the symbol text buffers (26 bytes of text and the
// terminating zero).
#define UF_DRF_OBJECT_INTEGER_PREFERENCES 100
#define UF_DRF_OBJECT_REAL_PREFERENCES 70
#define UF_DRF_SYMBOL_TEXT_BUFSIZE 27

#define UF_DRF_err_not_drafting_object 1301  // the tag is not a drafting object
#define UF_DRF_err_invalid_preference 1302   // a preference entry holds a value the host refuses
#define UF_DRF_err_text_too_long 1303        // a symbol text does not fit its 27-byte buffer
#define UF_DRF_err_invalid_value 1304        // a spacing factor or origin the host refuses

extern "C" {

// Copies a drafting object's preferences: mpi_array holds 100 integers, mpr_array 70 reals,
// radius_value and diameter_value the radius and diameter symbol texts (27 bytes each). What the
// entries mean is the table in the host's drafting preferences (nxhost info prints them by name).
int UF_DRF_ask_object_preferences(tag_t drf_object, int mpi_array[UF_DRF_OBJECT_INTEGER_PREFERENCES],
                                  double mpr_array[UF_DRF_OBJECT_REAL_PREFERENCES],
                                  char radius_value[UF_DRF_SYMBOL_TEXT_BUFSIZE],
                                  char diameter_value[UF_DRF_SYMBOL_TEXT_BUFSIZE]);
// Writes them back whole. A refused entry or a symbol text longer than 26 bytes changes nothing
// and returns UF_DRF_err_invalid_preference or UF_DRF_err_text_too_long.
int UF_DRF_set_object_preferences(tag_t drf_object, const int mpi_array[UF_DRF_OBJECT_INTEGER_PREFERENCES],
                                  const double mpr_array[UF_DRF_OBJECT_REAL_PREFERENCES],
                                  const char radius_value[UF_DRF_SYMBOL_TEXT_BUFSIZE],
                                  const char diameter_value[UF_DRF_SYMBOL_TEXT_BUFSIZE]);

// The space between a dimension and its appended text, as a factor of the text size; it must be
// a positive number.
int UF_DRF_set_dim_appended_text_space_factor(tag_t dimension, double space_factor);

// A drafting object's origin (where its text stands on the drawing).
int UF_DRF_ask_origin(tag_t drf_object, double origin[3]);
int UF_DRF_set_origin(tag_t drf_object, const double origin[3]);
}
