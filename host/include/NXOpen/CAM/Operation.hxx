// A machining operation (a tool path). Its kind is its class: CavityMilling, PlanarMilling and so
// on; an operation can be of more than one kind (a VariableZLevelMilling is a ZLevelMilling).
#pragma once

#include "NXOpen/CAM/CAMObject.hxx"

namespace NXOpen {
namespace CAM {

class Operation : public CAMObject {
public:
    // Host side: operations are made by the setup.
    explicit Operation(CAMSetup& setup) : CAMObject(setup) {}
};

}  // namespace CAM
}  // namespace NXOpen
