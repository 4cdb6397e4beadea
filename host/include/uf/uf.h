// Core of the procedural interface: initialise/terminate bracket, variables, host allocations.
#pragma once

#include "uf/uf_defs.h"

// Error codes returned by the host's procedural calls.
#define UF_err_bad_parameter_number_1 1001
#define UF_err_program_not_initialized 1002
#define UF_err_variable_not_found 1003
#define UF_err_bad_tag 1004
#define UF_err_operation_failed 1005

extern "C" {

// Opens the procedural interface for the caller; calls nest, each must be matched by UF_terminate.
int UF_initialize(void);
// Closes one UF_initialize; returns UF_err_program_not_initialized when none is open.
int UF_terminate(void);
// Looks a variable up in the host process environment. translation is null when the variable is
// unset; otherwise it points to host storage valid until the next call.
int UF_translate_variable(const char* variable, char** translation);
}
