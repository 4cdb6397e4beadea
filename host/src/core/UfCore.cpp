// The procedural interface's core calls.
#include <cstdlib>

#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "uf/uf.h"

extern "C" {

// Calls nest: each UF_initialize raises ufDepth, which ufEnter requires above zero, and a matching
// UF_terminate lowers it; a fault armed for the call returns its status before the depth changes.
int UF_initialize(void) try {
    if (int status = nxhost::takeFault("UF_initialize")) return status;
    ++nxhost::state().ufDepth;
    ++nxhost::state().ufInitializeCalls;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_initialize");
}

int UF_terminate(void) try {
    if (int status = nxhost::takeFault("UF_terminate")) return status;
    nxhost::HostState& host = nxhost::state();
    // A terminate without an open initialize is recorded and refused, so the depth never goes
    // below zero.
    if (host.ufDepth == 0) {
        nxhost::recordEvent({nxhost::EventKind::HostError, "", "UF_terminate without UF_initialize", 0});
        return UF_err_program_not_initialized;
    }
    --host.ufDepth;
    ++host.ufTerminateCalls;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_terminate");
}

int UF_translate_variable(const char* variable, char** translation) try {
    if (translation == nullptr || variable == nullptr) return UF_err_bad_parameter_number_1;
    *translation = nullptr;
    if (int status = nxhost::takeFault("UF_translate_variable")) return status;
    const char* value = std::getenv(variable);
    // An unset variable is success with a null translation.
    if (value == nullptr) return 0;
    nxhost::HostState& host = nxhost::state();
    // The value is copied into the host state, so the returned pointer stays valid until the next
    // translation overwrites it.
    host.translation = value;
    *translation = host.translation.data();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_translate_variable");
}

int UF_ask_application_module(int* module_id) try {
    if (module_id == nullptr) return UF_err_bad_parameter_number_1;
    if (int status = nxhost::takeFault("UF_ask_application_module")) return status;
    *module_id = nxhost::state().applicationModule;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_ask_application_module");
}
}
