/*
 * Loads a plug-in shared library, calls its ufusr entry with a button name, then asks
 * ufusr_ask_unload whether to close it. The load, the unload and a library left loaded become host
 * events. The event list and the object-interface call counter are sampled around ufusr to tell
 * whether the plug-in did anything.
 */
#include "nxhost/PluginHost.hxx"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>

#include "core/HostState.hxx"
#include "nxhost/HostEvents.hxx"

#ifndef NXHOST_DEFAULT_PLUGIN_DIR
#define NXHOST_DEFAULT_PLUGIN_DIR "."
#endif

namespace nxhost {

namespace {
using UfusrEntry = void (*)(char*, int*, int);
using UnloadEntry = int (*)();

bool fileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}
}  // namespace

// An empty NXHOST_PLUGIN_DIR counts as unset, so the compiled-in default folder is used.
std::string pluginFolder() {
    const char* dir = std::getenv("NXHOST_PLUGIN_DIR");
    return (dir && *dir) ? dir : NXHOST_DEFAULT_PLUGIN_DIR;
}

// A name holding a slash is used as a path unchanged; otherwise "cam" becomes
// pluginFolder()/libcam.so, while "libcam.so" or "cam.so" keep their name and only gain the
// folder.
std::string pluginPath(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) return nameOrPath;
    std::string file = nameOrPath;
    if (file.size() < 3 || file.compare(file.size() - 3, 3, ".so") != 0) file = "lib" + file + ".so";
    return pluginFolder() + "/" + file;
}

PressOutcome pressButton(const std::string& library, const std::string& button) {
    PressOutcome outcome;
    const std::string path = pluginPath(library);
    if (!fileExists(path)) {
        outcome.error = "plug-in library not found: " + path;
        return outcome;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        outcome.error = std::string("cannot load ") + path + ": " + (why ? why : "unknown error");
        return outcome;
    }
    recordEvent({EventKind::LibraryLoaded, "", path, 0});
    auto ufusr = reinterpret_cast<UfusrEntry>(::dlsym(handle, "ufusr"));
    if (ufusr == nullptr) {
        outcome.error = path + " exports no ufusr";
        ::dlclose(handle);
        return outcome;
    }
    // The host hands the plug-in its own copy of the name, as it would from the menu file.
    std::string parameter = button;
    int returnCode = 0;
    const std::size_t eventsBefore = events().size();
    const long objectInterfaceBefore = state().objectInterfaceCalls;
    ufusr(parameter.data(), &returnCode, static_cast<int>(parameter.size()));
    outcome.ran = true;
    // The plug-in counts as having answered when it recorded any event or made any
    // object-interface call during ufusr.
    outcome.answered = events().size() != eventsBefore || state().objectInterfaceCalls != objectInterfaceBefore;

    auto askUnload = reinterpret_cast<UnloadEntry>(::dlsym(handle, "ufusr_ask_unload"));
    outcome.unloadAnswer = askUnload ? askUnload() : 0;
    if (outcome.unloadAnswer == 1) {
        ::dlclose(handle);
        // RTLD_NOLOAD returns a handle only if the library is still resident, so a null answer
        // shows dlclose really unloaded it; a handle it does return is closed again to restore the
        // reference count.
        void* still = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        outcome.unloaded = (still == nullptr);
        if (still) ::dlclose(still);
        if (outcome.unloaded) recordEvent({EventKind::LibraryUnloaded, "", path, 0});
    } else {
        // A library that does not ask to be unloaded stays loaded for the rest of the process.
        recordEvent({EventKind::HostError, "", path + " did not ask to be unloaded", 0});
    }
    return outcome;
}

}  // namespace nxhost
