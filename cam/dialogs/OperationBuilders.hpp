// The operation kinds whose tool-change settings the toolkit edits, each with the builder the host
// opens for it, tested in a fixed order.
#pragma once

#include "NXOpen/CAM/Operation.hxx"
#include "NXOpen/CAM/OperationBuilder.hxx"
#include "NXOpen/CAM/OperationCollection.hxx"
#include "common/OwnedBuilder.hpp"

namespace zentrik {

using OwnedOperationBuilder = OwnedBuilder<NXOpen::CAM::OperationBuilder>;

// The builder of the first kind of the table the operation is (CavityMilling, FaceMilling,
// PlanarMilling, ZLevelMilling, VariableZLevelMilling, SurfaceContour, FeatureMilling,
// PlungeMilling, HoleMaking, HoleDrilling, ChamferMilling, CylinderMilling, LatheMachineControl,
// ThreadMilling), so an operation of two kinds gets the builder of the earlier one; empty for an
// operation of none of them.
OwnedOperationBuilder openOperationBuilder(NXOpen::CAM::OperationCollection& operations,
                                           NXOpen::CAM::Operation& operation);

}  // namespace zentrik
