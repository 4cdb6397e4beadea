// Edits an operation made by OperationCollection::CreateSurfaceContourBuilder.
#pragma once

#include "NXOpen/CAM/OperationBuilder.hxx"

namespace NXOpen {
namespace CAM {

class SurfaceContourBuilder : public OperationBuilder {
public:
    using OperationBuilder::OperationBuilder;
};

}  // namespace CAM
}  // namespace NXOpen
