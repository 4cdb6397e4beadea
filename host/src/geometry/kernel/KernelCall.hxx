// The kernel reports failures by throwing Standard_Failure, which is no std::exception: left to
// escape, it passes every catch of the host and of the plug-ins and ends the process. Host code
// that calls the kernel runs the call through here, so a failure becomes the host's own error.
#pragma once

#include <string>
#include <utility>

#include <Standard_Failure.hxx>

namespace nxhost {

// What the kernel said, with the failure's kind when it gave no message.
std::string kernelMessage(const Standard_Failure& failure);

// Throws NXOpen::NXException: "The geometry kernel cannot WHAT (MESSAGE)".
[[noreturn]] void refuseKernelFailure(const std::string& what, const Standard_Failure& failure);

template <typename Call>
decltype(auto) kernelCall(const char* what, Call&& call) {
    try {
        return std::forward<Call>(call)();
    } catch (const Standard_Failure& failure) {
        refuseKernelFailure(what, failure);
    }
}

}  // namespace nxhost
