// The kinds of operation the host makes, by their class names (the names part files use).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NXOpen/CAM/Operation.hxx"

namespace nxhost {

using OperationFactory = std::unique_ptr<NXOpen::CAM::Operation> (*)(NXOpen::CAM::CAMSetup&);

// Null for a name that is no operation kind.
OperationFactory findOperationType(const std::string& type);
std::vector<std::string> operationTypeNames();

}  // namespace nxhost
