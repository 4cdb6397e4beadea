// Context help of the procedural interface: a help map file names the contexts; a command pushes its
// context while its dialog is up and pops it again.
#pragma once

#include "uf/uf_defs.h"

extern "C" {

// Loads a help map file; UF_err_file_not_found when there is no such file.
int UF_HELP_load_map_file(const char* map_file);
// Makes the context the current one until it is popped.
int UF_HELP_push_context(const char* context);
// Drops the current context; UF_err_operation_failed when none is pushed.
int UF_HELP_pop_context(void);
}
