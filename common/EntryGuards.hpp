// What every plug-in entry does around its command: the install-folder check and the handlers
// that catch whatever a command lets escape.
#pragma once

#include <functional>

namespace zentrik {

// True when zentrikToolKits_Dir is set and not empty; otherwise tells the user and answers false.
bool checkInstallFolderVariable();

// Runs the command; a host exception, another standard exception or anything else that escapes
// is shown in the error box ("NXException" / "Exception" / "Unknown Exception.").
void runWithEntryHandlers(const std::function<void()>& command);

}  // namespace zentrik
