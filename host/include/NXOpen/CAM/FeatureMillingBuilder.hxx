// Edits an operation made by OperationCollection::CreateFeatureMillingBuilder.
#pragma once

#include "NXOpen/CAM/OperationBuilder.hxx"

namespace NXOpen {
namespace CAM {

class FeatureMillingBuilder : public OperationBuilder {
public:
    using OperationBuilder::OperationBuilder;
};

}  // namespace CAM
}  // namespace NXOpen
