// Edits an operation made by OperationCollection::CreateZlevelMillingBuilder.
#pragma once

#include "NXOpen/CAM/OperationBuilder.hxx"

namespace NXOpen {
namespace CAM {

class ZlevelMillingBuilder : public OperationBuilder {
public:
    using OperationBuilder::OperationBuilder;
};

}  // namespace CAM
}  // namespace NXOpen
