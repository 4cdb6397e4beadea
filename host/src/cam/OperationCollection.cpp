#include "NXOpen/CAM/OperationCollection.hxx"

#include "NXOpen/CAM/CavityMilling.hxx"
#include "NXOpen/CAM/CavityMillingBuilder.hxx"
#include "NXOpen/CAM/ChamferMilling.hxx"
#include "NXOpen/CAM/ChamferMillingBuilder.hxx"
#include "NXOpen/CAM/CylinderMilling.hxx"
#include "NXOpen/CAM/CylinderMillingBuilder.hxx"
#include "NXOpen/CAM/FaceMilling.hxx"
#include "NXOpen/CAM/FaceMillingBuilder.hxx"
#include "NXOpen/CAM/FeatureMilling.hxx"
#include "NXOpen/CAM/FeatureMillingBuilder.hxx"
#include "NXOpen/CAM/HoleDrilling.hxx"
#include "NXOpen/CAM/HoleDrillingBuilder.hxx"
#include "NXOpen/CAM/HoleMaking.hxx"
#include "NXOpen/CAM/HoleMakingBuilder.hxx"
#include "NXOpen/CAM/LatheMachineControl.hxx"
#include "NXOpen/CAM/LatheMachineControlBuilder.hxx"
#include "NXOpen/CAM/PlanarMilling.hxx"
#include "NXOpen/CAM/PlanarMillingBuilder.hxx"
#include "NXOpen/CAM/PlungeMilling.hxx"
#include "NXOpen/CAM/PlungeMillingBuilder.hxx"
#include "NXOpen/CAM/SurfaceContour.hxx"
#include "NXOpen/CAM/SurfaceContourBuilder.hxx"
#include "NXOpen/CAM/ThreadMilling.hxx"
#include "NXOpen/CAM/ThreadMillingBuilder.hxx"
#include "NXOpen/CAM/VariableZLevelMilling.hxx"
#include "NXOpen/CAM/VazlMillingBuilder.hxx"
#include "NXOpen/CAM/ZLevelMilling.hxx"
#include "NXOpen/CAM/ZlevelMillingBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "cam/CamModel.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"
#include "uf/uf_cam.h"

namespace NXOpen::CAM {

namespace {
template <typename BuilderKind>
BuilderKind* openBuilder(CAMSetup& setup, Operation* operation, const char* call) {
    nxhost::faultPoint(call);
    if (operation == nullptr) throw NXException(UF_err_bad_parameter_number_1, std::string(call) + ": no operation given");
    if (!setup.Model().owns(operation))
        throw NXException(UF_CAM_err_invalid_parent, "The operation " + operation->Name().str() + " is not of this setup");
    return new BuilderKind(*operation);
}
}  // namespace

CavityMillingBuilder* OperationCollection::CreateCavityMillingBuilder(CavityMilling* operation) {
    return openBuilder<CavityMillingBuilder>(setup_, operation, "OperationCollection::CreateCavityMillingBuilder");
}

FaceMillingBuilder* OperationCollection::CreateFaceMillingBuilder(FaceMilling* operation) {
    return openBuilder<FaceMillingBuilder>(setup_, operation, "OperationCollection::CreateFaceMillingBuilder");
}

PlanarMillingBuilder* OperationCollection::CreatePlanarMillingBuilder(PlanarMilling* operation) {
    return openBuilder<PlanarMillingBuilder>(setup_, operation, "OperationCollection::CreatePlanarMillingBuilder");
}

ZlevelMillingBuilder* OperationCollection::CreateZlevelMillingBuilder(ZLevelMilling* operation) {
    return openBuilder<ZlevelMillingBuilder>(setup_, operation, "OperationCollection::CreateZlevelMillingBuilder");
}

VazlMillingBuilder* OperationCollection::CreateVazlMillingBuilder(VariableZLevelMilling* operation) {
    return openBuilder<VazlMillingBuilder>(setup_, operation, "OperationCollection::CreateVazlMillingBuilder");
}

SurfaceContourBuilder* OperationCollection::CreateSurfaceContourBuilder(SurfaceContour* operation) {
    return openBuilder<SurfaceContourBuilder>(setup_, operation, "OperationCollection::CreateSurfaceContourBuilder");
}

FeatureMillingBuilder* OperationCollection::CreateFeatureMillingBuilder(FeatureMilling* operation) {
    return openBuilder<FeatureMillingBuilder>(setup_, operation, "OperationCollection::CreateFeatureMillingBuilder");
}

PlungeMillingBuilder* OperationCollection::CreatePlungeMillingBuilder(PlungeMilling* operation) {
    return openBuilder<PlungeMillingBuilder>(setup_, operation, "OperationCollection::CreatePlungeMillingBuilder");
}

HoleMakingBuilder* OperationCollection::CreateHoleMakingBuilder(HoleMaking* operation) {
    return openBuilder<HoleMakingBuilder>(setup_, operation, "OperationCollection::CreateHoleMakingBuilder");
}

HoleDrillingBuilder* OperationCollection::CreateHoleDrillingBuilder(HoleDrilling* operation) {
    return openBuilder<HoleDrillingBuilder>(setup_, operation, "OperationCollection::CreateHoleDrillingBuilder");
}

ChamferMillingBuilder* OperationCollection::CreateChamferMillingBuilder(ChamferMilling* operation) {
    return openBuilder<ChamferMillingBuilder>(setup_, operation, "OperationCollection::CreateChamferMillingBuilder");
}

CylinderMillingBuilder* OperationCollection::CreateCylinderMillingBuilder(CylinderMilling* operation) {
    return openBuilder<CylinderMillingBuilder>(setup_, operation, "OperationCollection::CreateCylinderMillingBuilder");
}

LatheMachineControlBuilder* OperationCollection::CreateLatheMachineControlBuilder(LatheMachineControl* operation) {
    return openBuilder<LatheMachineControlBuilder>(setup_, operation, "OperationCollection::CreateLatheMachineControlBuilder");
}

ThreadMillingBuilder* OperationCollection::CreateThreadMillingBuilder(ThreadMilling* operation) {
    return openBuilder<ThreadMillingBuilder>(setup_, operation, "OperationCollection::CreateThreadMillingBuilder");
}

}  // namespace NXOpen::CAM
