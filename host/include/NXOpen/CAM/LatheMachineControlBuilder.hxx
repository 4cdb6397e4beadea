// Edits an operation made by OperationCollection::CreateLatheMachineControlBuilder.
#pragma once

#include "NXOpen/CAM/OperationBuilder.hxx"

namespace NXOpen {
namespace CAM {

class LatheMachineControlBuilder : public OperationBuilder {
public:
    using OperationBuilder::OperationBuilder;
};

}  // namespace CAM
}  // namespace NXOpen
