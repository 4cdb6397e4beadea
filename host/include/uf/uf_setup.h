// The manufacturing setup of the work part.
#pragma once

#include "uf/uf_defs.h"

extern "C" {
// setup_tag: the work part's setup, NULL_TAG (status 0) when there is none or the CAM session is
// not started (outside the CAM session the host shows no setup).
int UF_SETUP_ask_setup(tag_t* setup_tag);
// The root group of the setup's program-order tree ("NC_PROGRAM" until someone renames it).
int UF_SETUP_ask_program_root(tag_t setup_tag, tag_t* program_root);
}
