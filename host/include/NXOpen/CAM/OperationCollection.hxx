// Opens the builders that edit a setup's operations, one creator per operation kind. Each
// builder must be destroyed by its caller (Builder::Destroy).
#pragma once

namespace NXOpen {
namespace CAM {
class CAMSetup;
class CavityMilling;
class CavityMillingBuilder;
class FaceMilling;
class FaceMillingBuilder;
class PlanarMilling;
class PlanarMillingBuilder;
class ZLevelMilling;
class ZlevelMillingBuilder;
class VariableZLevelMilling;
class VazlMillingBuilder;
class SurfaceContour;
class SurfaceContourBuilder;
class FeatureMilling;
class FeatureMillingBuilder;
class PlungeMilling;
class PlungeMillingBuilder;
class HoleMaking;
class HoleMakingBuilder;
class HoleDrilling;
class HoleDrillingBuilder;
class ChamferMilling;
class ChamferMillingBuilder;
class CylinderMilling;
class CylinderMillingBuilder;
class LatheMachineControl;
class LatheMachineControlBuilder;
class ThreadMilling;
class ThreadMillingBuilder;

class OperationCollection {
public:
    // Each throws NXException (UF_err_bad_parameter_number_1) for a null operation and
    // (UF_CAM_err_invalid_parent) for an operation of another setup.
    CavityMillingBuilder* CreateCavityMillingBuilder(CavityMilling* operation);
    FaceMillingBuilder* CreateFaceMillingBuilder(FaceMilling* operation);
    PlanarMillingBuilder* CreatePlanarMillingBuilder(PlanarMilling* operation);
    ZlevelMillingBuilder* CreateZlevelMillingBuilder(ZLevelMilling* operation);
    VazlMillingBuilder* CreateVazlMillingBuilder(VariableZLevelMilling* operation);
    SurfaceContourBuilder* CreateSurfaceContourBuilder(SurfaceContour* operation);
    FeatureMillingBuilder* CreateFeatureMillingBuilder(FeatureMilling* operation);
    PlungeMillingBuilder* CreatePlungeMillingBuilder(PlungeMilling* operation);
    HoleMakingBuilder* CreateHoleMakingBuilder(HoleMaking* operation);
    HoleDrillingBuilder* CreateHoleDrillingBuilder(HoleDrilling* operation);
    ChamferMillingBuilder* CreateChamferMillingBuilder(ChamferMilling* operation);
    CylinderMillingBuilder* CreateCylinderMillingBuilder(CylinderMilling* operation);
    LatheMachineControlBuilder* CreateLatheMachineControlBuilder(LatheMachineControl* operation);
    ThreadMillingBuilder* CreateThreadMillingBuilder(ThreadMilling* operation);

    // Host side.
    explicit OperationCollection(CAMSetup& setup) : setup_(setup) {}

private:
    CAMSetup& setup_;
};

}  // namespace CAM
}  // namespace NXOpen
