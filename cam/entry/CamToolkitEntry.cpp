// The CAM toolkit's entry: the host calls ufusr with the name of the button the user pressed.
#include "cam/entry/CamSessionStart.hpp"
#include "cam/entry/CamToolkitCommands.hpp"
#include "common/EntryGuards.hpp"
#include "common/Export.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_defs.h"

// There is no work-part or unit check: the CAM commands work on whatever setup the work part has.
// The library exports no ufusr_cleanup.
extern "C" ZENTRIK_EXPORT void ufusr(char* param, int* /*retcode*/, int /*paramLen*/) {
    zentrik::UfSession ufSession;  // every path after UF_initialize ends with UF_terminate
    if (!zentrik::checkInstallFolderVariable()) return;
    if (zentrik::startCamSessionInManufacturing() != 0) return;
    const char* buttonName = param ? param : "";
    zentrik::dispatchCommand(zentrik::camToolkitCommands(), buttonName);
}

extern "C" ZENTRIK_EXPORT int ufusr_ask_unload(void) { return UF_UNLOAD_IMMEDIATELY; }
