// The operation builders: one creator per operation kind, starting from the operation's tool-change
// settings and writing them on commit, saved with the part and shown by nxhost info.
#include <functional>

#include "CamTestSupport.hxx"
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
#include "NXOpen/CAM/Operation.hxx"
#include "NXOpen/CAM/OperationCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/OpenBuilders.hxx"
#include "uf/uf.h"
#include "uf/uf_cam.h"

namespace {

using camtest::CamTest;
using camtest::errorOf;
using namespace NXOpen::CAM;

// One row of the builder table. kind is both the operation type handed to addCamOperation and the
// SCOPED_TRACE label. create casts the generic Operation to its concrete class and calls that
// class's Create*Builder. The dynamic_cast on a reference throws std::bad_cast if the operation is
// of another class.
struct Creator {
    const char* kind;
    std::function<OperationBuilder*(OperationCollection&, Operation&)> create;
};

// Fourteen kinds, in the order the test numbers them. The first, CavityMilling, gets tool number
// 10 and the last, ThreadMilling, gets 10 + 13 = 23. Reordering or adding entries changes the
// numbers that EachKindsBuilderWritesTheToolChangeSettingsOnCommit looks for after reloading.
const Creator kCreators[] = {
    {"CavityMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateCavityMillingBuilder(&dynamic_cast<CavityMilling&>(o)); }},
    {"FaceMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateFaceMillingBuilder(&dynamic_cast<FaceMilling&>(o)); }},
    {"PlanarMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreatePlanarMillingBuilder(&dynamic_cast<PlanarMilling&>(o)); }},
    {"ZLevelMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateZlevelMillingBuilder(&dynamic_cast<ZLevelMilling&>(o)); }},
    {"VariableZLevelMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateVazlMillingBuilder(&dynamic_cast<VariableZLevelMilling&>(o)); }},
    {"SurfaceContour", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateSurfaceContourBuilder(&dynamic_cast<SurfaceContour&>(o)); }},
    {"FeatureMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateFeatureMillingBuilder(&dynamic_cast<FeatureMilling&>(o)); }},
    {"PlungeMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreatePlungeMillingBuilder(&dynamic_cast<PlungeMilling&>(o)); }},
    {"HoleMaking", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateHoleMakingBuilder(&dynamic_cast<HoleMaking&>(o)); }},
    {"HoleDrilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateHoleDrillingBuilder(&dynamic_cast<HoleDrilling&>(o)); }},
    {"ChamferMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateChamferMillingBuilder(&dynamic_cast<ChamferMilling&>(o)); }},
    {"CylinderMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateCylinderMillingBuilder(&dynamic_cast<CylinderMilling&>(o)); }},
    {"LatheMachineControl", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateLatheMachineControlBuilder(&dynamic_cast<LatheMachineControl&>(o)); }},
    {"ThreadMilling", [](OperationCollection& c, Operation& o) -> OperationBuilder* { return c.CreateThreadMillingBuilder(&dynamic_cast<ThreadMilling&>(o)); }},
};

// Makes one operation of each kind under A9 with tool D10 and drives it through its own builder.
// It then saves, closes and reopens the part to show the committed values were stored in the file.
TEST_F(CamTest, EachKindsBuilderWritesTheToolChangeSettingsOnCommit) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    OperationCollection& operations = *part.CAMSetup()->CAMOperationCollection();
    // Each kind gets its own tool number, 10 upward, with the adjust register 100 higher, so a
    // value written to the wrong operation would show up.
    int number = 10;
    for (const Creator& creator : kCreators) {
        SCOPED_TRACE(creator.kind);
        Operation& operation =
            nxhost::addCamOperation(workSetup(), creator.kind, "A9", std::string("OP_") + creator.kind, "D10");
        OperationBuilder* builder = creator.create(operations, operation);
        // Exactly one builder is open while this one lives; the count must be back to 0 after
        // Destroy, before the next kind opens its builder.
        EXPECT_EQ(nxhost::openBuilderCount(), 1);
        // A newly added operation has tool number 0, so the builder's first value must come from
        // the operation.
        EXPECT_EQ(builder->ToolChangeSetting()->Number()->Value(), 0) << "a builder starts with the operation's values";
        builder->ToolChangeSetting()->Number()->SetValue(number);
        builder->ToolChangeSetting()->AdjustRegister()->SetValue(number + 100);
        // The builder's values are held apart from the model until Commit, so the model still
        // shows 0 here.
        EXPECT_EQ(workSetup().Model().operationData(operation).toolNumber, 0) << "nothing is written before the commit";
        // Commit hands back the very operation it edited.
        EXPECT_EQ(builder->Commit(), &operation);
        builder->Destroy();
        EXPECT_EQ(nxhost::openBuilderCount(), 0);
        EXPECT_EQ(workSetup().Model().operationData(operation).toolNumber, number);
        EXPECT_EQ(workSetup().Model().operationData(operation).adjustRegister, number + 100);
        ++number;
    }

    // Saves to the part's file, closes it and reopens that file, so the checks below read what was
    // stored and not what was in memory.
    part.Save();
    NXOpen::Session::GetSession()->Parts()->Close(&part);
    NXOpen::Part& again = openAsDisplay(scratch().file("mould.prt"));
    const std::string description = nxhost::describePart(again);
    // The names come back upper-cased (OP_CavityMilling is stored as OP_CAVITYMILLING), following
    // the naming rules.
    EXPECT_NE(description.find("OP_CAVITYMILLING (CavityMilling, tool number 10, adjust register 110)"), std::string::npos)
        << description;
    EXPECT_NE(description.find("OP_THREADMILLING (ThreadMilling, tool number 23, adjust register 123)"), std::string::npos)
        << description;
}

// In the sample, CAVITY_MILL has tool number 1 and adjust register 1, so a builder for it must
// start from those values. Changes made in a builder that is destroyed without a commit must leave
// both the model and the part's modified flag as they were.
TEST_F(CamTest, ABuilderStartsWithTheOperationsSettingsAndAnUncommittedOneChangesNothing) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    OperationCollection& operations = *part.CAMSetup()->CAMOperationCollection();
    auto& cavityMill = object<CavityMilling>("CAVITY_MILL");
    CavityMillingBuilder* builder = operations.CreateCavityMillingBuilder(&cavityMill);
    EXPECT_EQ(builder->ToolChangeSetting()->Number()->Value(), 1);
    EXPECT_EQ(builder->ToolChangeSetting()->AdjustRegister()->Value(), 1);
    builder->ToolChangeSetting()->Number()->SetValue(0);
    // A negative value is accepted while editing; only Commit checks it, and this builder never
    // commits.
    builder->ToolChangeSetting()->AdjustRegister()->SetValue(-4);
    builder->Destroy();
    EXPECT_EQ(workSetup().Model().operationData(cavityMill).toolNumber, 1);
    EXPECT_FALSE(part.IsModified());
}

// A negative number would be saved into a part file that the host then refuses to open.
TEST_F(CamTest, ACommitOfANegativeToolNumberOrAdjustRegisterIsRefusedAndChangesNothing) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    OperationCollection& operations = *part.CAMSetup()->CAMOperationCollection();
    auto& cavityMill = object<CavityMilling>("CAVITY_MILL");
    // Two cases, each with only one negative field, so both fields are shown to be checked on
    // their own.
    for (const auto& [number, adjustRegister] : {std::pair{-1, 2}, std::pair{2, -1}}) {
        // A new builder for each case; the refused one is still destroyed before the next is made.
        CavityMillingBuilder* builder = operations.CreateCavityMillingBuilder(&cavityMill);
        builder->ToolChangeSetting()->Number()->SetValue(number);
        builder->ToolChangeSetting()->AdjustRegister()->SetValue(adjustRegister);
        // The refusal comes from Commit with UF_err_bad_parameter_number_1, whichever of the two
        // fields is negative.
        EXPECT_EQ(errorOf([&] { builder->Commit(); }), UF_err_bad_parameter_number_1);
        builder->Destroy();
        // Both fields keep the sample's 1, so a refused commit writes neither field, not even the
        // valid one.
        EXPECT_EQ(workSetup().Model().operationData(cavityMill).toolNumber, 1);
        EXPECT_EQ(workSetup().Model().operationData(cavityMill).adjustRegister, 1);
    }
    EXPECT_FALSE(part.IsModified());
}

// A builder needs an operation of the setup whose collection makes it: null is refused as a bad
// first parameter, and an operation from another part's setup as an invalid parent. Neither
// refusal leaves a builder open.
TEST_F(CamTest, BuildersAreRefusedForNoOperationOrOneOfAnotherSetup) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    OperationCollection& operations = *part.CAMSetup()->CAMOperationCollection();
    EXPECT_EQ(errorOf([&] { operations.CreateFaceMillingBuilder(nullptr); }), UF_err_bad_parameter_number_1);

    // A second copy of the sample opened under another name, so its FACE_MILLING has the same name
    // but belongs to another setup.
    NXOpen::Part& other = openSamplePart("other.prt");
    // The pointer form of dynamic_cast gives nullptr if the found object is missing or of another
    // class, which the ASSERT_NE below stops on.
    auto* foreign = dynamic_cast<FaceMilling*>(nxhost::camSetupOf(other)->Model().find("FACE_MILLING"));
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(errorOf([&] { operations.CreateFaceMillingBuilder(foreign); }), UF_CAM_err_invalid_parent);
    EXPECT_EQ(nxhost::openBuilderCount(), 0);
}

}  // namespace
