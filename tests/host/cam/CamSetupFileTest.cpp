/*
 * Checks how a CAM setup is stored in a part file and printed by describePart. Each part file
 * written here is a JSON envelope whose "cam" section holds the setup. Saving and reopening must
 * give the same tree, settings and template types, and saving again must give the same bytes.
 * Values left out of a hand-written section take defaults, while an empty template list stays
 * empty. A malformed section makes Open fail with a message naming the file and the reason, and no
 * part is left open.
 */
#include "CamTestSupport.hxx"
#include "NXOpen/PartSaveStatus.hxx"
#include "NXOpen/CAM/NCGroupCollection.hxx"
#include "NXOpen/CAM/Operation.hxx"
#include "NXOpen/NXException.hxx"
#include "uf/uf_cam.h"

namespace {

using camtest::CamTest;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;

// What describePart prints for the sample after its first "part <path>" line. Each tree level is
// indented two more spaces, and each operation shows its kind, tool number and adjust register.
// Only CAVITY_MILL has non-zero settings (1 and 1), which the builder tests depend on.
const char* const kSampleDescription =
    "  units: millimeters\n"
    "  CAM setup\n"
    "    template types: mill_planar mill_contour mill_multi-axis drill hole_making turning\n"
    "    program order:\n"
    "      NC_PROGRAM\n"
    "        PROGRAM\n"
    "          CAVITY_MILL (CavityMilling, tool number 1, adjust register 1)\n"
    "          ZLEVEL_PROFILE (ZLevelMilling, tool number 0, adjust register 0)\n"
    "          ZLEVEL_STEEP (VariableZLevelMilling, tool number 0, adjust register 0)\n"
    "          CONTOUR_AREA (SurfaceContour, tool number 0, adjust register 0)\n"
    "        CAVITY7\n"
    "          FACE_MILLING (FaceMilling, tool number 0, adjust register 0)\n"
    "          PLANAR_PROFILE (PlanarMilling, tool number 0, adjust register 0)\n"
    "          GENERIC_MOTION (GenericMotionControl, tool number 0, adjust register 0)\n"
    "        CAVITY099\n"
    "        A9\n"
    "        AABB\n"
    "          DRILLING (HoleDrilling, tool number 0, adjust register 0)\n";

// Puts camSection into a minimal part file as the value of "cam", pasted in as raw JSON text, so
// the tests can write a section of any shape, even a wrong one.
std::string partFile(const std::string& camSection) {
    return R"({"format": "nxhost-part", "version": 1, "units": "millimeters", "sections": {"cam": )" + camSection + "}}";
}

// Byte-for-byte comparison of a newly generated sample with the committed file, so a change in the
// generator or the writer shows up here.
TEST_F(CamTest, CommittedSampleIsWhatTheGeneratorWrites) {
    const std::string fresh = scratch().file("fresh.prt");
    nxhost::testing::writeCamSamplePart(fresh);
    EXPECT_EQ(readFile(fresh), readFile(nxhost::testing::camSamplePath()))
        << "run make_cam_sample to write examples/cam/mould_cam.prt again";
}

// describePart prints a first line "part <full path>" before the setup description.
TEST_F(CamTest, InfoPrintsTheProgramOrderTree) {
    NXOpen::Part& part = openSamplePart();
    EXPECT_EQ(nxhost::describePart(part), "part " + part.FullPath().str() + "\n" + kSampleDescription);
}

TEST_F(CamTest, SavedSetupLoadsAsTheSameTreeAndSavesAsTheSameFile) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    // Everything the file keeps, changed from the defaults.
    group("NC_PROGRAM").SetName("ALL_PROGRAMS");
    // Asked for as "cavity7_01", stored as CAVITY7_01, the form the later lookups use.
    NXOpen::CAM::NCGroup* created = part.CAMSetup()->CAMGroupCollection()->CreateProgram(
        &group("CAVITY7"), "mill_planar", "PROGRAM", NXOpen::CAM::NCGroupCollection::UseDefaultNameFalse, "cavity7_01");
    // VAZL is placed under the new program; the test later expects MCS_MILL as its geometry
    // parent.
    nxhost::addCamOperation(workSetup(), "VariableZLevelMilling", created->Name().str(), "VAZL", "D10", "MCS_MILL", "MILL_FINISH");
    nxhost::OperationData& data = workSetup().Model().operationData(object<NXOpen::CAM::Operation>("VAZL"));
    // Written straight into the model data without a builder, so only the file round trip can
    // carry these values back.
    data.toolNumber = 12;
    data.adjustRegister = 3;
    // Replaces the default template types with two names, one of them non-ASCII, to show they are
    // written and read back unchanged.
    workSetup().Model().setTemplateTypes({"mill_contour", "车削"});
    part.Save();
    // The file bytes, description and a tag are taken before closing, because the part and its
    // objects are gone after Close.
    const std::string saved = readFile(part.FullPath().str());
    const std::string description = nxhost::describePart(part);
    const tag_t oldTag = group("CAVITY7_01").Tag();

    NXOpen::Session::GetSession()->Parts()->Close(&part);
    NXOpen::Part& again = openAsDisplay(scratch().file("mould.prt"));
    EXPECT_EQ(nxhost::describePart(again), description);
    // The reloaded group gets a new tag, so tags held across a close must never be used to find
    // objects again.
    EXPECT_NE(group("CAVITY7_01").Tag(), oldTag) << "tags are never reused";
    auto& vazl = object<NXOpen::CAM::Operation>("VAZL");
    EXPECT_EQ(vazl.GetParent(NXOpen::CAM::CAMSetup::ViewGeometry), &group("MCS_MILL"));
    EXPECT_EQ(workSetup().Model().operationData(vazl).toolNumber, 12);
    EXPECT_EQ(workSetup().Model().operationData(vazl).adjustRegister, 3);
    // Members of the tool group D10 keep their loaded order, with VAZL last because it was added
    // last.
    EXPECT_EQ(memberNames(group("D10")),
              (std::vector<std::string>{"CONTOUR_AREA", "FACE_MILLING", "PLANAR_PROFILE", "GENERIC_MOTION", "VAZL"}));

    // SaveAs returns a status object that the caller must delete; the copy must equal the first
    // save byte for byte.
    delete again.SaveAs(scratch().file("copy.prt"));
    EXPECT_EQ(readFile(scratch().file("copy.prt")), saved);
}

// The section names only one group, one operation and one tool group. The operation has no tool,
// geometry or method, so it hangs under the roots GENERIC_MACHINE, GEOMETRY and METHOD. Its tool
// number is 0, and the missing template list becomes the default list. Lower-case names are read
// in as upper case (ROUGH, OP1).
TEST_F(CamTest, AHandWrittenSetupTakesTheDefaultsItLeavesOut) {
    const std::string path = scratch().file("hand.prt");
    writeFile(path, partFile(R"({"programOrder": {"members": [
                                    {"group": "rough", "members": [{"operation": "op1", "type": "PlanarMilling"}]}]},
                                  "machineTool": {"members": [{"group": "t1"}]}})"));
    openAsDisplay(path);
    enterManufacturing();
    auto& op = object<NXOpen::CAM::Operation>("OP1");
    EXPECT_EQ(op.GetParent(NXOpen::CAM::CAMSetup::ViewProgramOrder), &group("ROUGH"));
    EXPECT_EQ(op.GetParent(NXOpen::CAM::CAMSetup::ViewMachineTool), &group("GENERIC_MACHINE"));
    EXPECT_EQ(op.GetParent(NXOpen::CAM::CAMSetup::ViewGeometry), &group("GEOMETRY"));
    EXPECT_EQ(op.GetParent(NXOpen::CAM::CAMSetup::ViewMachineMethod), &group("METHOD"));
    EXPECT_EQ(workSetup().Model().operationData(op).toolNumber, 0);
    EXPECT_EQ(workSetup().Model().templateTypes(), nxhost::defaultCamTemplateTypes());
}

// An empty list given in the file is kept empty and saved again as "templateTypes": []. Only a
// missing key takes the defaults, as in AHandWrittenSetupTakesTheDefaultsItLeavesOut.
TEST_F(CamTest, AnEmptyTemplateListIsKept) {
    const std::string path = scratch().file("none.prt");
    writeFile(path, partFile(R"({"templateTypes": [], "programOrder": {}})"));
    NXOpen::Part& part = openAsDisplay(path);
    enterManufacturing();
    int count = -1;
    char** types = nullptr;
    // With no types, the query still succeeds, reporting count 0 and no list.
    ASSERT_EQ(UF_CAM_opt_ask_types(&count, &types), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(types, nullptr);
    part.Save();
    EXPECT_NE(readFile(path).find("\"templateTypes\": []"), std::string::npos);
}

// One malformed cam section: what is the label used in test names and printing; section is the raw
// JSON given to partFile; reason must appear somewhere in the error message.
struct BadSetup {
    const char* what;
    const char* section;
    const char* reason;  // part of the message
};

void PrintTo(const BadSetup& bad, std::ostream* out) { *out << bad.what; }

class BadSetups : public CamTest, public ::testing::WithParamInterface<BadSetup> {};

// Open must throw an NXException whose message names the file path and the reason. No part may
// stay open afterwards, not even one partly loaded.
TEST_P(BadSetups, AreRefusedWithTheirReasonAndOpenNothing) {
    const std::string path = scratch().file("bad.prt");
    writeFile(path, partFile(GetParam().section));
    try {
        NXOpen::Session::GetSession()->Parts()->Open(path);
        FAIL() << "the part opened";
    } catch (const NXOpen::NXException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Cannot open part " + path), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
    EXPECT_TRUE(NXOpen::Session::GetSession()->Parts()->ToArray().empty());
}

// The case names are already valid gtest names, so the generator uses what as it is.
// DuplicateInOneTree fails on "a" because names compare in upper case; its message quotes the
// second name as written and the first as stored. 4294967296 is 2^32, past what the field can
// hold. Drilling is refused as a kind, while HoleDrilling is a known one.
INSTANTIATE_TEST_SUITE_P(
    CamSetupFile, BadSetups,
    ::testing::Values(
        BadSetup{"NotAnObject", "[]", "CAM setup, section: not an object"},
        BadSetup{"WithoutProgramOrder", R"({"templateTypes": ["mill"], "geometry": {}})", "CAM setup, \"programOrder\": the program-order tree is missing"},
        BadSetup{"NegativeToolNumber", R"({"programOrder": {"members": [{"operation": "OP", "type": "FaceMilling", "toolNumber": -1}]}})", "operation OP: \"toolNumber\" is negative"},
        BadSetup{"NegativeAdjustRegister", R"({"programOrder": {"members": [{"operation": "OP", "type": "FaceMilling", "adjustRegister": -2}]}})", "operation OP: \"adjustRegister\" is negative"},
        BadSetup{"OperationWithMembers", R"({"programOrder": {"members": [{"operation": "OP", "type": "FaceMilling", "members": [{"group": "G"}]}]}})", "operation OP: an operation has no members"},
        BadSetup{"TemplateTypesNotAList", R"({"templateTypes": "mill"})", "\"templateTypes\": not a list"},
        BadSetup{"TemplateTypeNotAName", R"({"templateTypes": ["mill", 3]})", "holds an entry that is no name"},
        BadSetup{"TreeNotAnObject", R"({"geometry": []})", "\"geometry\": not an object"},
        BadSetup{"MembersNotAList", R"({"programOrder": {"members": {}}})", "\"members\" is not a list"},
        BadSetup{"MemberOfNoKind", R"({"programOrder": {"members": [{"name": "A"}]}})", "neither a \"group\" nor an \"operation\""},
        BadSetup{"MemberOfBothKinds", R"({"programOrder": {"members": [{"group": "A", "operation": "B"}]}})", "neither"},
        BadSetup{"GroupNameNotAText", R"({"programOrder": {"members": [{"group": 7}]}})", "\"group\" is not a text"},
        BadSetup{"EmptyName", R"({"programOrder": {"members": [{"group": ""}]}})", "needs a name"},
        BadSetup{"DuplicateInOneTree", R"({"programOrder": {"members": [{"group": "A"}, {"group": "a"}]}})", "group a: A CAM object named A exists already"},
        BadSetup{"DuplicateAcrossTrees", R"({"machineTool": {"members": [{"group": "A"}]}, "programOrder": {"members": [{"group": "A"}]}})", "exists already"},
        BadSetup{"RootNamedLikeAnother", R"({"geometry": {"name": "METHOD"}})", "exists already"},
        BadSetup{"OperationWithoutType", R"({"programOrder": {"members": [{"operation": "OP"}]}})", "operation OP: \"type\" is missing"},
        BadSetup{"UnknownOperationKind", R"({"programOrder": {"members": [{"operation": "OP", "type": "Drilling"}]}})", "No operation is of the kind Drilling"},
        BadSetup{"OperationOutsideProgramOrder", R"({"machineTool": {"members": [{"operation": "OP", "type": "FaceMilling"}]}})", "operations are listed in the program-order tree only"},
        BadSetup{"MissingToolGroup", R"({"programOrder": {"members": [{"operation": "OP", "type": "FaceMilling", "tool": "T9"}]}})", "its tool group T9 does not exist"},
        BadSetup{"ToolOfTheWrongTree", R"({"geometry": {"members": [{"group": "WP"}]}, "programOrder": {"members": [{"operation": "OP", "type": "FaceMilling", "tool": "WP"}]}})", "is not a group of the GENERIC_MACHINE tree"},
        BadSetup{"ToolNumberNotWhole", R"({"programOrder": {"members": [{"operation": "OP", "type": "FaceMilling", "toolNumber": 1.5}]}})", "\"toolNumber\" is not a whole number"},
        BadSetup{"AdjustRegisterTooLarge", R"({"programOrder": {"members": [{"operation": "OP", "type": "FaceMilling", "adjustRegister": 4294967296}]}})", "\"adjustRegister\" is out of range"}),
    [](const ::testing::TestParamInfo<BadSetup>& param) { return std::string(param.param.what); });

}  // namespace
