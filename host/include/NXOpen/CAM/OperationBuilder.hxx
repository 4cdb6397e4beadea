// What the builders of every operation kind share: the operation they edit and its tool-change
// settings. A builder starts with the operation's values; Commit writes them into the operation.
#pragma once

#include "NXOpen/Builder.hxx"
#include "NXOpen/CAM/ToolChangeBuilder.hxx"

namespace NXOpen {
namespace CAM {
class Operation;

class OperationBuilder : public Builder {
public:
    ToolChangeBuilder* ToolChangeSetting() { return &toolChange_; }

    // Writes the settings into the operation and answers it.
    NXObject* Commit() override;

    // Host side: made by the setup's OperationCollection for an operation of its own kind.
    explicit OperationBuilder(Operation& operation);

private:
    Operation& operation_;
    ToolChangeBuilder toolChange_;
};

}  // namespace CAM
}  // namespace NXOpen
