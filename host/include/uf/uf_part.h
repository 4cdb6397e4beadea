#pragma once

#include "uf/uf_defs.h"

// Part units codes.
#define UF_PART_METRIC 1
#define UF_PART_ENGLISH 2

// Why a part could not be loaded (load statuses, and the codes of the NXException that refuses to
// open a part).
#define UF_PART_err_bad_file 1020        // not a part file this host reads
#define UF_PART_err_file_not_found 1023  // no file at that path

// Parts that could not be loaded while loading a part or an assembly. The host fills the lists
// only when loading failed (failed true, n_parts at least 1); the caller frees them with UF_free
// (statuses) and UF_free_string_array (file_names).
typedef struct UF_PART_load_status_s {
    logical failed;
    int n_parts;
    char** file_names;  // full paths of the parts not loaded
    int* statuses;      // why, one UF_PART_err_* code per part
} UF_PART_load_status_t, *UF_PART_load_status_p_t;

extern "C" {
int UF_PART_ask_units(tag_t part, int* units);
}
