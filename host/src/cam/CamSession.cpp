// The CAM session: started once by UF_CAM_init_session, it stays started for the host session.
#include "cam/CamSession.hxx"

#include "NXOpen/Session.hxx"
#include "cam/CamSetupSection.hxx"
#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/CamSession.hxx"
#include "uf/uf.h"
#include "uf/uf_cam.h"

namespace nxhost {

// Every caller reaches the same CamSessionState through the host's area state.
CamSessionState& camSession() { return areaState<CamSessionState>(); }

// Does not read the started flag, so it can return a setup while the CAM session is off.
NXOpen::CAM::CAMSetup* workPartSetup() {
    NXOpen::Part* work = NXOpen::Session::GetSession()->Parts()->Work();
    if (work == nullptr) return nullptr;
    return work->Contents().section<CamSetupSection>().setup();
}

// Only records the event and returns the status; callers must return that status themselves.
int refuseWithoutCamSession(const char* call) {
    recordEvent({EventKind::HostError, "",
                 std::string(call) + ": the CAM session is not started (the operation navigator and the CAM setup "
                                     "exist only in the manufacturing application)"});
    return UF_CAM_err_not_initialized;
}

bool camSessionStarted() { return camSession().started; }
void setCamSessionStarted(bool started) { camSession().started = started; }

}  // namespace nxhost

extern "C" {

// The output pointer is checked before takeFault, so null always gives bad_parameter_number_1. A
// nonzero status from takeFault is returned unchanged, and any exception becomes the ufFailure
// status.
int UF_CAM_is_session_initialized(logical* initialized) try {
    if (initialized == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_CAM_is_session_initialized")) return status;
    *initialized = nxhost::camSession().started ? TRUE : FALSE;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CAM_is_session_initialized");
}

// Calling it again leaves started true; in this file only setCamSessionStarted can clear it.
int UF_CAM_init_session(void) try {
    if (int status = nxhost::takeFault("UF_CAM_init_session")) return status;
    nxhost::camSession().started = true;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CAM_init_session");
}
}
