// The CAM session and CAM templates of the procedural interface, and the error codes of the CAM
// objects (the object interface throws NXException with the same codes).
#pragma once

#include "uf/uf_defs.h"

#define UF_CAM_err_not_initialized 1101  // the CAM session is not started
#define UF_CAM_err_no_setup 1102         // the part has no manufacturing setup
#define UF_CAM_err_duplicate_name 1103   // another CAM object of the setup has that name
#define UF_CAM_err_invalid_name 1104     // an empty name, or one longer than UF_OBJ_NAME_LEN bytes
#define UF_CAM_err_invalid_parent 1105   // not a group of the tree the new object belongs in
#define UF_CAM_err_unknown_type 1106     // a template type or subtype the setup does not offer

extern "C" {
// initialized: TRUE once the CAM session is started; it stays started for the rest of the session.
int UF_CAM_is_session_initialized(logical* initialized);
// Starts the CAM session (nothing to do when it is started).
int UF_CAM_init_session(void);
// The template types of the work part's setup, in template order. The list (null when empty) is
// the caller's to free with UF_free_string_array(count, types).
int UF_CAM_opt_ask_types(int* count, char*** types);
}
