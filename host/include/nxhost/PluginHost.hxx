// Loading a plug-in and pressing one of its buttons the way the host does.
#pragma once

#include <string>

namespace nxhost {

struct PressOutcome {
    bool ran = false;        // the library loaded and ufusr was called
    std::string error;       // why it did not run
    int unloadAnswer = 0;    // what ufusr_ask_unload answered (0 when absent)
    bool unloaded = false;   // the library was really gone after dlclose
    // Whether a command of the library took the button: during ufusr the library showed or recorded
    // something (a message, a dialog, a window, a listing line, an undo mark, a prompt ...) or
    // reached for the host's object interface (the session or its UI), as every command does. A
    // name no command answers passes through the entry without a trace.
    bool answered = false;
};

// Resolves a plug-in by its name (zentrikToolKits) or a path to a .so file. Plug-ins are looked
// for in NXHOST_PLUGIN_DIR, else in the folder the build put them in.
std::string pluginPath(const std::string& nameOrPath);
// The folder plug-ins are looked for in.
std::string pluginFolder();

// Loads the library, calls ufusr(button), asks ufusr_ask_unload and unloads it when it answers 1.
PressOutcome pressButton(const std::string& library, const std::string& button);

}  // namespace nxhost
