#include "geometry/kernel/KernelCall.hxx"

#include <Standard_Type.hxx>

#include "geometry/model/ModelErrors.hxx"

namespace nxhost {

std::string kernelMessage(const Standard_Failure& failure) {
    const char* message = failure.GetMessageString();
    if (message != nullptr && *message != '\0') return message;
    return failure.DynamicType()->Name();
}

void refuseKernelFailure(const std::string& what, const Standard_Failure& failure) {
    refuseModel("The geometry kernel cannot " + what + " (" + kernelMessage(failure) + ")");
}

}  // namespace nxhost
