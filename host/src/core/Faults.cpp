#include "nxhost/Faults.hxx"

#include <stdexcept>

#include <Standard_Failure.hxx>

#include "NXOpen/NXException.hxx"
#include "core/HostState.hxx"

namespace nxhost {

void injectFault(const std::string& call, FaultKind kind, int code, int skip) {
    state().faults.emplace(call, ArmedFault{kind, code, skip, nullptr});
}

void injectAction(const std::string& call, std::function<void()> action, int skip) {
    state().faults.emplace(call, ArmedFault{FaultKind::HostException, 0, skip, std::move(action)});
}

void clearFaults() { state().faults.clear(); }

namespace {
// Consumes the fault armed for this call, if its turn has come; an armed action runs there and
// the call goes on as if nothing were armed.
bool takeArmed(const char* call, ArmedFault& fault) {
    auto range = state().faults.equal_range(call);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.skip > 0) {
            --it->second.skip;
            continue;
        }
        fault = it->second;
        state().faults.erase(it);
        if (!fault.action) return true;
        fault.action();
        return false;
    }
    return false;
}

[[noreturn]] void throwFault(const char* call, const ArmedFault& fault) {
    std::string text = std::string("injected fault in ") + call;
    switch (fault.kind) {
        case FaultKind::StandardException: throw std::runtime_error(text);
        case FaultKind::NonStandardException: throw NonStandardFault{call};
        case FaultKind::KernelFailure: throw Standard_Failure(text.c_str());
        case FaultKind::NothingMade: throw std::logic_error(std::string(call) + " cannot report that it made nothing");
        case FaultKind::HostException:
        case FaultKind::ErrorStatus: break;
    }
    throw NXOpen::NXException(fault.code, text);
}
}  // namespace

int takeFault(const char* call) {
    ArmedFault fault{};
    if (!takeArmed(call, fault)) return 0;
    if (fault.kind == FaultKind::ErrorStatus) return fault.code;
    throwFault(call, fault);
}

void faultPoint(const char* call) {
    ArmedFault fault{};
    if (takeArmed(call, fault)) throwFault(call, fault);
}

bool commitFault(const char* call) {
    ArmedFault fault{};
    if (!takeArmed(call, fault)) return false;
    if (fault.kind == FaultKind::NothingMade) return true;
    throwFault(call, fault);
}

}  // namespace nxhost
