#include "NXOpen/CAM/OperationBuilder.hxx"

#include "NXOpen/BasePart.hxx"
#include "NXOpen/CAM/Operation.hxx"
#include "cam/CamModel.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::CAM {

namespace {
const nxhost::OperationData& dataOf(const Operation& operation) { return operation.Setup().Model().operationData(operation); }
}  // namespace

OperationBuilder::OperationBuilder(Operation& operation)
    : operation_(operation), toolChange_(dataOf(operation).toolNumber, dataOf(operation).adjustRegister) {}

NXObject* OperationBuilder::Commit() {
    nxhost::faultPoint("OperationBuilder::Commit");
    nxhost::OperationData& data = operation_.Setup().Model().operationData(operation_);
    data.toolNumber = toolChange_.Number()->Value();
    data.adjustRegister = toolChange_.AdjustRegister()->Value();
    operation_.Setup().OwningPart().MarkModified();
    return &operation_;
}

}  // namespace NXOpen::CAM
