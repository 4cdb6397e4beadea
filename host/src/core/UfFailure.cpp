#include <exception>
#include <new>
#include <string>

#include "NXOpen/NXException.hxx"
#include "core/UfCall.hxx"
#include "geometry/kernel/KernelCall.hxx"
#include "nxhost/HostEvents.hxx"

namespace nxhost {

namespace {
void record(const char* call, const std::string& why) { recordEvent({EventKind::HostError, "", std::string(call) + ": " + why}); }
}  // namespace

int ufFailure(const char* call) noexcept {
    try {
        try {
            throw;
        } catch (const NXOpen::NXException& e) {
            record(call, e.what());
            return e.ErrorCode() != 0 ? e.ErrorCode() : UF_err_operation_failed;
        } catch (const Standard_Failure& failure) {
            record(call, "the geometry kernel failed (" + kernelMessage(failure) + ")");
        } catch (const std::bad_alloc&) {
            record(call, "out of memory");
        } catch (const std::exception& e) {
            record(call, e.what());
        } catch (...) {
            record(call, "an unknown exception");
        }
    } catch (...) {
        // Out of memory even for the log line: the status alone still tells the caller.
    }
    return UF_err_operation_failed;
}

}  // namespace nxhost
