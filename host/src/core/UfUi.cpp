// Messages, windows and the browser of the procedural interface's interactive part.
#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "uf/uf_ui.h"

extern "C" {

int uc1601(const char* message, int wait) try {
    if (int status = nxhost::takeFault("uc1601")) return status;
    nxhost::recordEvent({nxhost::EventKind::Message, "", message ? message : "", wait});
    return 0;
} catch (...) {
    return nxhost::ufFailure("uc1601");
}

int UF_UI_display_nonmodal_msg(const char* title, const char* message, UF_UI_MSG_POS_t position) try {
    if (int status = nxhost::takeFault("UF_UI_display_nonmodal_msg")) return status;
    nxhost::recordEvent({nxhost::EventKind::NonModalWindow, title ? title : "", message ? message : "", position});
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UI_display_nonmodal_msg");
}

int UF_UI_display_url_and_activate(const char* url) try {
    if (int status = nxhost::takeFault("UF_UI_display_url_and_activate")) return status;
    nxhost::recordEvent({nxhost::EventKind::Url, "", url ? url : "", 0});
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_UI_display_url_and_activate");
}
}
