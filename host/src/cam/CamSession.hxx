// The CAM part of the session state: whether the CAM session is started, and the operation
// navigator's view and selection.
#pragma once

#include <vector>

#include "NXOpen/CAM/CAMSetup.hxx"
#include "uf/uf_ui_ont.h"

namespace nxhost {

struct CamSessionState {
    bool started = false;
    UF_UI_ONT_view_t view = UF_UI_ONT_PROGRAM_VIEW;
    std::vector<tag_t> selected;  // a set: the navigator orders it when asked
    int refreshes = 0;
    int expansions = 0;
};

CamSessionState& camSession();

// The work part's setup, null when there is no work part or it has none (whether or not the CAM
// session is started).
NXOpen::CAM::CAMSetup* workPartSetup();

// The answer of a CAM or navigator call made while the CAM session is not started (the operation
// navigator exists only in the manufacturing application): the call has only its status to say so,
// so the refusal is recorded as a host error naming the call, and the status is returned.
int refuseWithoutCamSession(const char* call);

}  // namespace nxhost
