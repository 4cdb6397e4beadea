// Display calls of the procedural interface.
#include "core/UfCall.hxx"
#include "uf/uf_disp.h"

extern "C" {

int UF_DISP_refresh(void) try { return nxhost::ufEnter("UF_DISP_refresh"); } catch (...) {
    return nxhost::ufFailure("UF_DISP_refresh");
}
}
