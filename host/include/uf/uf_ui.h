// Interactive part of the procedural interface: messages, non-modal windows, URLs.
#pragma once

#include "uf/uf_defs.h"

// Window-position codes of UF_UI_display_nonmodal_msg.
typedef int UF_UI_MSG_POS_t;
#define UF_UI_MSG_POS_CURSOR 1     // beside the cursor
#define UF_UI_MSG_POS_TOP_LEFT 2   // top left corner of the graphics window
#define UF_UI_MSG_POS_TOP_RIGHT 3  // top right corner of the graphics window

extern "C" {

// Modal message: wait 1 waits for the user to acknowledge, 0 shows the text and returns.
int uc1601(const char* message, int wait);
int UF_UI_display_nonmodal_msg(const char* title, const char* message, UF_UI_MSG_POS_t position);
int UF_UI_display_url_and_activate(const char* url);
}
