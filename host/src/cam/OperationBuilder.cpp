#include "NXOpen/CAM/OperationBuilder.hxx"

#include "NXOpen/BasePart.hxx"
#include "NXOpen/CAM/Operation.hxx"
#include "cam/CamModel.hxx"
#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"

namespace NXOpen::CAM {

namespace {
const nxhost::OperationData& dataOf(const Operation& operation) { return operation.Setup().Model().operationData(operation); }
}  // namespace

OperationBuilder::OperationBuilder(Operation& operation)
    : operation_(operation), toolChange_(dataOf(operation).toolNumber, dataOf(operation).adjustRegister) {}

NXObject* OperationBuilder::Commit() {
    nxhost::faultPoint("OperationBuilder::Commit");
    // Tool numbers and adjust registers count from 0; a part file never holds a negative one.
    if (toolChange_.Number()->Value() < 0)
        throw NXException(UF_err_bad_parameter_number_1, "A tool number cannot be negative");
    if (toolChange_.AdjustRegister()->Value() < 0)
        throw NXException(UF_err_bad_parameter_number_1, "An adjust register cannot be negative");
    nxhost::OperationData& data = operation_.Setup().Model().operationData(operation_);
    data.toolNumber = toolChange_.Number()->Value();
    data.adjustRegister = toolChange_.AdjustRegister()->Value();
    operation_.Setup().OwningPart().MarkModified();
    return &operation_;
}

}  // namespace NXOpen::CAM
