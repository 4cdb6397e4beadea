// The drafting wizard's entry: the host calls ufusr with the name of the button the user pressed.
#include <cstring>

#include "common/EntryGuards.hpp"
#include "common/Export.hpp"
#include "common/UfSession.hpp"
#include "drafting/entry/DraftmateCommands.hpp"
#include "uf/uf_defs.h"

extern "C" ZENTRIK_EXPORT void ufusr(char* param, int* /*retcode*/, int /*paramLen*/) {
    // The dialogs' own procedural calls rely on this initialisation.
    zentrik::UfSession ufSession;
    if (!zentrik::checkInstallFolderVariable()) return;
    const char* buttonName = param ? param : "";
    zentrik::dispatchCommand(zentrik::draftmateCommands(), buttonName);
}

extern "C" ZENTRIK_EXPORT int ufusr_ask_unload(void) { return UF_UNLOAD_IMMEDIATELY; }

extern "C" ZENTRIK_EXPORT void ufusr_cleanup(void) {}
