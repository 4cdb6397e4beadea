// Edits an operation made by OperationCollection::CreatePlanarMillingBuilder.
#pragma once

#include "NXOpen/CAM/OperationBuilder.hxx"

namespace NXOpen {
namespace CAM {

class PlanarMillingBuilder : public OperationBuilder {
public:
    using OperationBuilder::OperationBuilder;
};

}  // namespace CAM
}  // namespace NXOpen
