/*
 * Tests program-group creation through NCGroupCollection::CreateProgram on the sample part, after
 * entering manufacturing: where the new group lands among its parent's members, how default names
 * are picked, and which parents, types and subtypes are refused with which UF_CAM code. A refusal
 * must leave the part's description and the work setup unchanged. Further tests check the parent
 * of each operation in four views and the class behind each kind of operation.
 */
#include <functional>

#include "CamTestSupport.hxx"
#include "NXOpen/CAM/CavityMilling.hxx"
#include "NXOpen/CAM/NCGroupCollection.hxx"
#include "NXOpen/CAM/Operation.hxx"
#include "NXOpen/CAM/VariableZLevelMilling.hxx"
#include "NXOpen/CAM/ZLevelMilling.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "uf/uf_cam.h"

namespace {

using camtest::CamTest;
using camtest::errorOf;
using NXOpen::CAM::CAMSetup;
using NXOpen::CAM::NCGroup;
using NXOpen::CAM::NCGroupCollection;

TEST_F(CamTest, CreateProgramAddsTheGroupAsLastMemberOfItsParent) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    NCGroupCollection* groups = part.CAMSetup()->CAMGroupCollection();

    NCGroup* top = groups->CreateProgram(&group("NC_PROGRAM"), "mill_contour", "PROGRAM",
                                         NCGroupCollection::UseDefaultNameFalse, "CAVITY8");
    NCGroup* child = groups->CreateProgram(top, "mill_planar", "PROGRAM", NCGroupCollection::UseDefaultNameFalse, "CAVITY8_01");

    // New groups are appended after the existing members, not sorted: CAVITY8 follows A9 and AABB.
    EXPECT_EQ(memberNames(group("NC_PROGRAM")),
              (std::vector<std::string>{"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB", "CAVITY8"}));
    EXPECT_EQ(memberNames(*top), std::vector<std::string>{"CAVITY8_01"});
    EXPECT_EQ(child->GetParent(CAMSetup::ViewProgramOrder), top);
    EXPECT_EQ(top->GetParent(CAMSetup::ViewProgramOrder), &group("NC_PROGRAM"));
    // The program-order root has no parent, and a program group has no parent in the machine-tool
    // view.
    EXPECT_EQ(group("NC_PROGRAM").GetParent(CAMSetup::ViewProgramOrder), nullptr);
    EXPECT_EQ(top->GetParent(CAMSetup::ViewMachineTool), nullptr) << "a program group is in no other tree";
    // The created group is registered under its tag, so looking the tag up returns the same
    // object.
    EXPECT_EQ(NXOpen::NXObjectManager::Get(child->Tag()), child);
    EXPECT_TRUE(part.IsModified());
}

// With UseDefaultNameTrue, the given name ("IGNORED" or empty) is ignored and the subtype gets the
// first free number: PROGRAM_1, then PROGRAM_2.
TEST_F(CamTest, DefaultNamesAreFreeNamesOfTheSubtype) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    NCGroupCollection* groups = part.CAMSetup()->CAMGroupCollection();
    NCGroup* first = groups->CreateProgram(&group("NC_PROGRAM"), "drill", "PROGRAM", NCGroupCollection::UseDefaultNameTrue, "IGNORED");
    NCGroup* second = groups->CreateProgram(&group("NC_PROGRAM"), "drill", "PROGRAM", NCGroupCollection::UseDefaultNameTrue, "");
    EXPECT_EQ(first->Name().str(), "PROGRAM_1");
    EXPECT_EQ(second->Name().str(), "PROGRAM_2");
}

// The parent is a function, so it is looked up inside the test after both parts are open; when the
// cases are built, no part exists yet.
struct RefusedCreation {
    const char* what;
    std::function<NCGroup*()> parent;
    const char* type;
    const char* subtype;
    int code;
};

// gtest prints a failing parameter by its label instead of its raw bytes.
void PrintTo(const RefusedCreation& refused, std::ostream* out) { *out << refused.what; }

class RefusedCreations : public CamTest, public ::testing::WithParamInterface<RefusedCreation> {};

TEST_P(RefusedCreations, NothingIsCreated) {
    NXOpen::Part& part = openSamplePart();
    // A second part gets its own CAM setup so that a parent from another setup can be tried; the
    // sample part is then made the display part again.
    openPlainPart("other.prt");
    nxhost::createCamSetup(*NXOpen::Session::GetSession()->Parts()->Work());
    NXOpen::Session::GetSession()->Parts()->SetDisplay(&part);
    enterManufacturing();
    // Snapshot of the sample part before the call; a refusal must leave this description
    // identical.
    const std::string before = nxhost::describePart(part);

    const RefusedCreation& refused = GetParam();
    EXPECT_EQ(errorOf([&] {
                  part.CAMSetup()->CAMGroupCollection()->CreateProgram(refused.parent(), refused.type, refused.subtype,
                                                                       NCGroupCollection::UseDefaultNameFalse, "NEW_GROUP");
              }),
              refused.code);
    EXPECT_EQ(nxhost::describePart(part), before);
    EXPECT_EQ(workSetup().Model().find("NEW_GROUP"), nullptr);
}

// Looks up a name in the work part's CAM model; dynamic_cast gives nullptr if the object is not an
// NCGroup.
NCGroup* workGroup(const std::string& name) {
    NXOpen::Part* work = NXOpen::Session::GetSession()->Parts()->Work();
    return dynamic_cast<NCGroup*>(nxhost::camSetupOf(*work)->Model().find(name));
}

// Takes the last part in the collection as other.prt, which depends on other.prt being opened
// after the sample part, and returns its program-order root.
NCGroup* groupOfOtherPart() {
    auto* other = dynamic_cast<NXOpen::Part*>(
        NXOpen::Session::GetSession()->Parts()->ToArray().back());
    return &nxhost::camSetupOf(*other)->Model().root(CAMSetup::ViewProgramOrder);
}

// Refused parents are null, a tool group, the geometry root and another setup's root, each giving
// UF_CAM_err_invalid_parent. An unknown type, a type in the wrong case and a non-program subtype
// give UF_CAM_err_unknown_type. Each case is named by its label.
INSTANTIATE_TEST_SUITE_P(
    CamGroups, RefusedCreations,
    ::testing::Values(
        RefusedCreation{"NoParent", [] { return static_cast<NCGroup*>(nullptr); }, "mill_planar", "PROGRAM", UF_CAM_err_invalid_parent},
        RefusedCreation{"ToolGroupParent", [] { return workGroup("D52R5"); }, "mill_planar", "PROGRAM", UF_CAM_err_invalid_parent},
        RefusedCreation{"GeometryRootParent", [] { return workGroup("GEOMETRY"); }, "mill_planar", "PROGRAM", UF_CAM_err_invalid_parent},
        RefusedCreation{"ParentOfAnotherSetup", groupOfOtherPart, "mill_planar", "PROGRAM", UF_CAM_err_invalid_parent},
        RefusedCreation{"UnknownType", [] { return workGroup("NC_PROGRAM"); }, "mill_rotary", "PROGRAM", UF_CAM_err_unknown_type},
        RefusedCreation{"TypeInOtherCase", [] { return workGroup("NC_PROGRAM"); }, "MILL_PLANAR", "PROGRAM", UF_CAM_err_unknown_type},
        RefusedCreation{"NotAProgramSubtype", [] { return workGroup("NC_PROGRAM"); }, "mill_planar", "MCS", UF_CAM_err_unknown_type}),
    [](const ::testing::TestParamInfo<RefusedCreation>& param) { return std::string(param.param.what); });

// Each operation has a parent in all four views, and members keep their order in the sample part.
TEST_F(CamTest, OperationsAreMembersOfAGroupInEveryTree) {
    openSamplePart();
    enterManufacturing();
    auto& cavityMill = object<NXOpen::CAM::Operation>("CAVITY_MILL");
    EXPECT_EQ(cavityMill.GetParent(CAMSetup::ViewProgramOrder), &group("PROGRAM"));
    EXPECT_EQ(cavityMill.GetParent(CAMSetup::ViewMachineTool), &group("D52R5"));
    EXPECT_EQ(cavityMill.GetParent(CAMSetup::ViewGeometry), &group("WORKPIECE"));
    EXPECT_EQ(cavityMill.GetParent(CAMSetup::ViewMachineMethod), &group("MILL_ROUGH"));
    EXPECT_EQ(memberNames(group("WORKPIECE")),
              (std::vector<std::string>{"CAVITY_MILL", "ZLEVEL_PROFILE", "ZLEVEL_STEEP", "CONTOUR_AREA", "FACE_MILLING",
                                        "PLANAR_PROFILE", "GENERIC_MOTION", "DRILLING"}));
    EXPECT_EQ(memberNames(group("GENERIC_MACHINE")), (std::vector<std::string>{"D52R5", "D16R0.8", "D10", "DR8"}));
}

// Operation kinds map to classes: a VariableZLevelMilling is also a ZLevelMilling but not a
// CavityMilling.
TEST_F(CamTest, OperationKindsAreClassesAndAVariableZLevelIsAZLevelToo) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    CAMSetup& setup = *part.CAMSetup();
    nxhost::addCamOperation(setup, "VariableZLevelMilling", "PROGRAM", "VAZL");
    NXOpen::CAM::CAMObject& vazl = object("VAZL");
    EXPECT_NE(dynamic_cast<NXOpen::CAM::VariableZLevelMilling*>(&vazl), nullptr);
    EXPECT_NE(dynamic_cast<NXOpen::CAM::ZLevelMilling*>(&vazl), nullptr);
    EXPECT_EQ(dynamic_cast<NXOpen::CAM::CavityMilling*>(&vazl), nullptr);
    EXPECT_NE(dynamic_cast<NXOpen::CAM::CavityMilling*>(&object("CAVITY_MILL")), nullptr);
    EXPECT_EQ(dynamic_cast<NXOpen::CAM::Operation*>(&object("PROGRAM")), nullptr) << "a group is no operation";

    // The three refused additions give the codes shown, and none of them leaves an object named X
    // behind.
    EXPECT_EQ(errorOf([&] { nxhost::addCamOperation(setup, "Drilling", "PROGRAM", "X"); }), UF_CAM_err_unknown_type);
    EXPECT_EQ(errorOf([&] { nxhost::addCamOperation(setup, "FaceMilling", "D10", "X"); }), UF_CAM_err_invalid_parent);
    EXPECT_EQ(errorOf([&] { nxhost::addCamOperation(setup, "FaceMilling", "PROGRAM", "X", "WORKPIECE"); }),
              UF_CAM_err_invalid_parent);
    EXPECT_EQ(workSetup().Model().find("X"), nullptr);
}

}  // namespace
