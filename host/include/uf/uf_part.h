#pragma once

#include "uf/uf_defs.h"

// Part units codes.
#define UF_PART_METRIC 1
#define UF_PART_ENGLISH 2

extern "C" {
int UF_PART_ask_units(tag_t part, int* units);
}
