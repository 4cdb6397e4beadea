// The operation navigator of the manufacturing application. Every call answers
// UF_CAM_err_not_initialized outside the CAM session, when there is no navigator.
#pragma once

#include "uf/uf_defs.h"

// The navigator's views: which tree it shows.
typedef int UF_UI_ONT_view_t;
#define UF_UI_ONT_PROGRAM_VIEW 0   // program order: programs and their operations
#define UF_UI_ONT_TOOL_VIEW 1      // machine tool: tool groups and the operations using them
#define UF_UI_ONT_GEOMETRY_VIEW 2  // geometry groups and their operations
#define UF_UI_ONT_METHOD_VIEW 3    // machining methods and their operations

extern "C" {
// The selected nodes, in the order the navigator shows them (top to bottom of the current view).
// The list (null when nothing is selected) is the caller's to free with UF_free.
int UF_UI_ONT_ask_selected_nodes(int* count, tag_t** objects);
int UF_UI_ONT_ask_view(UF_UI_ONT_view_t* view);
// Shows another view; selected nodes that view does not show are deselected.
int UF_UI_ONT_switch_view(UF_UI_ONT_view_t view);
int UF_UI_ONT_refresh(void);
// Expands every node of the current view.
int UF_UI_ONT_expand_view(void);
}
