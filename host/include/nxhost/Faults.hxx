// Fault injection: make a named host call fail once, to reach a command's error paths.
#pragma once

#include <functional>
#include <string>

namespace nxhost {

enum class FaultKind {
    HostException,         // NXOpen::NXException with the code
    StandardException,     // std::runtime_error
    NonStandardException,  // an object of a type not derived from std::exception
    ErrorStatus,           // a procedural call returns the code; an object-interface call throws NXException
    KernelFailure,         // the geometry kernel's Standard_Failure, as a failing kernel call throws it
    NothingMade,           // a builder's Commit makes nothing and returns no object (see commitFault)
};

// The type thrown for FaultKind::NonStandardException.
struct NonStandardFault {
    std::string call;
};

// Arms a fault for the next call of that name (calls are counted from now; skip lets that many
// calls pass first).
void injectFault(const std::string& call, FaultKind kind, int code = 1, int skip = 0);
// Arms an action for the next call of that name in place of a failure: a test's stand-in for
// another program acting at that moment (skip as above).
void injectAction(const std::string& call, std::function<void()> action, int skip = 0);
void clearFaults();

// Called by the host at the start of a call that can fail. Throws for the exception kinds; returns
// the status for ErrorStatus, 0 when no fault is armed.
int takeFault(const char* call);
// For object-interface calls: every armed kind throws.
void faultPoint(const char* call);
// For a builder's Commit that can report failure by making nothing: true when NothingMade is armed
// for it, and the commit then changes nothing and returns no object; every other kind throws as at
// faultPoint. NothingMade armed for a call without this point throws std::logic_error there.
bool commitFault(const char* call);

}  // namespace nxhost
