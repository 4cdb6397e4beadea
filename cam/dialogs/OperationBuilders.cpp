/*
 * Finds, for a CAM operation, the builder the host creates for its kind. A table of function
 * pointers is walked in order. Each pointer is one instance of a template built from a kind, its
 * builder type and the collection's create method. Each entry dynamic_casts the operation and
 * calls the create method only on a match. The first builder obtained is wrapped in an
 * OwnedBuilder, and no match gives an empty one.
 */
#include "cam/dialogs/OperationBuilders.hpp"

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

namespace zentrik {

using namespace NXOpen::CAM;

namespace {
// Opens the builder of one kind; null when the operation is not of that kind.
using BuilderOpener = OperationBuilder* (*)(OperationCollection&, Operation&);

// create is a pointer to a member of OperationCollection that takes the kind and returns its
// builder, so one template serves every row. A row pairing a kind with the wrong builder or create
// method does not compile.
template <typename Kind, typename KindBuilder, KindBuilder* (OperationCollection::*create)(Kind*)>
OperationBuilder* opener(OperationCollection& operations, Operation& operation) {
    // dynamic_cast to a pointer yields null for an operation of another kind instead of throwing,
    // which lets the loop go on to the next row.
    auto* ofKind = dynamic_cast<Kind*>(&operation);
    return ofKind == nullptr ? nullptr : (operations.*create)(ofKind);
}

// In the order the kinds are tested.
constexpr BuilderOpener kOpeners[] = {
        opener<CavityMilling, CavityMillingBuilder, &OperationCollection::CreateCavityMillingBuilder>,
        opener<FaceMilling, FaceMillingBuilder, &OperationCollection::CreateFaceMillingBuilder>,
        opener<PlanarMilling, PlanarMillingBuilder, &OperationCollection::CreatePlanarMillingBuilder>,
        opener<ZLevelMilling, ZlevelMillingBuilder, &OperationCollection::CreateZlevelMillingBuilder>,
        opener<VariableZLevelMilling, VazlMillingBuilder, &OperationCollection::CreateVazlMillingBuilder>,
        opener<SurfaceContour, SurfaceContourBuilder, &OperationCollection::CreateSurfaceContourBuilder>,
        opener<FeatureMilling, FeatureMillingBuilder, &OperationCollection::CreateFeatureMillingBuilder>,
        opener<PlungeMilling, PlungeMillingBuilder, &OperationCollection::CreatePlungeMillingBuilder>,
        opener<HoleMaking, HoleMakingBuilder, &OperationCollection::CreateHoleMakingBuilder>,
        opener<HoleDrilling, HoleDrillingBuilder, &OperationCollection::CreateHoleDrillingBuilder>,
        opener<ChamferMilling, ChamferMillingBuilder, &OperationCollection::CreateChamferMillingBuilder>,
        opener<CylinderMilling, CylinderMillingBuilder, &OperationCollection::CreateCylinderMillingBuilder>,
        opener<LatheMachineControl, LatheMachineControlBuilder, &OperationCollection::CreateLatheMachineControlBuilder>,
        opener<ThreadMilling, ThreadMillingBuilder, &OperationCollection::CreateThreadMillingBuilder>,
};
}  // namespace

// Each opener is tried in turn. A row's create method runs only after its cast succeeded, so no
// builder is made for a kind that does not match.
OwnedOperationBuilder openOperationBuilder(OperationCollection& operations, Operation& operation) {
    for (BuilderOpener open : kOpeners)
        if (OperationBuilder* builder = open(operations, operation)) return OwnedOperationBuilder(builder);
    // A default-constructed OwnedOperationBuilder, holding no builder.
    return OwnedOperationBuilder();
}

}  // namespace zentrik
