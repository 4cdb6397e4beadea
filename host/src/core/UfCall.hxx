// The common start of a procedural call of the stand-in.
#pragma once

#include "core/HostState.hxx"
#include "uf/uf.h"

namespace nxhost {

// A procedural call needs an open UF_initialize, and a test may have armed a fault for it. Returns
// the status the call must return at once, or 0 to go on.
inline int ufEnter(const char* call) {
    if (state().ufDepth <= 0) return UF_err_program_not_initialized;
    return takeFault(call);
}

// A procedural call has no exceptions, only its status. Called in a handler of every exception at
// the end of a call: the cause is recorded as a host error naming the call, and the call answers
// the error code of a host exception, else UF_err_operation_failed.
int ufFailure(const char* call) noexcept;

}  // namespace nxhost
