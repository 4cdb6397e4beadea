// Layer states of the work part, by the host's status codes.
#pragma once

#include "uf/uf_defs.h"

// 0 the work layer (new objects go there; one layer at a time), 1 selectable, 2 visible only
// (shown, not selectable), 3 invisible. A layer no one has set is selectable; layer 1 starts as the
// work layer.
#define UF_LAYER_WORK_LAYER 0
#define UF_LAYER_ACTIVE_LAYER 1
#define UF_LAYER_REFERENCE_LAYER 2
#define UF_LAYER_INACTIVE_LAYER 3

#define UF_LAYER_err_work_layer 1301  // the work layer takes no other status; make another layer the work layer first

#ifdef __cplusplus
extern "C" {
#endif

// Sets the status of a layer (1 to 256) of the work part; status 0 makes it the work layer and the
// old work layer selectable. Returns UF_err_bad_parameter_number_1 or _2 for a layer or status out
// of range, UF_LAYER_err_work_layer for another status on the work layer.
int UF_LAYER_set_status(int layer, int status);
int UF_LAYER_ask_status(int layer, int* status);

#ifdef __cplusplus
}
#endif
