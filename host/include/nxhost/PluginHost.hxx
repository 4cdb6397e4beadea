// Loading a plug-in and pressing one of its buttons the way the host does.
#pragma once

#include <string>

namespace nxhost {

struct PressOutcome {
    bool ran = false;        // the library loaded and ufusr was called
    std::string error;       // why it did not run
    int unloadAnswer = 0;    // what ufusr_ask_unload answered (0 when absent)
    bool unloaded = false;   // the library was really gone after dlclose
};

// Resolves a plug-in by its name (zentrikToolKits) or a path to a .so file. Plug-ins are looked
// for in NXHOST_PLUGIN_DIR, else in the folder the build put them in.
std::string pluginPath(const std::string& nameOrPath);

// Loads the library, calls ufusr(button), asks ufusr_ask_unload and unloads it when it answers 1.
PressOutcome pressButton(const std::string& library, const std::string& button);

}  // namespace nxhost
