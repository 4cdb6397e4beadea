/*
 * Checks how the host names CAM objects through NXOpen and the UF calls. Names are stored with
 * ASCII letters in upper case and compared that way across the whole setup. A name is refused when
 * it is empty, too long or already taken. A refused or failed rename leaves the object, its name
 * and its parent's members as they were. Each test first opens the sample part and enters
 * manufacturing, and new program groups are always made through createProgram.
 */
#include <cctype>
#include <cstring>
#include <functional>

#include "CamTestSupport.hxx"
#include "NXOpen/CAM/NCGroupCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf_cam.h"
#include "uf/uf_obj.h"

namespace {

using camtest::CamTest;
using camtest::errorOf;
using NXOpen::CAM::NCGroupCollection;

// Creates a mill_planar PROGRAM group under parent, taking the collection from the parent's own
// setup and passing name instead of letting the host pick a default name.
NXOpen::CAM::NCGroup* createProgram(NXOpen::CAM::NCGroup& parent, const std::string& name) {
    return parent.Setup().CAMGroupCollection()->CreateProgram(&parent, "mill_planar", "PROGRAM",
                                                              NCGroupCollection::UseDefaultNameFalse, name);
}

// The host keeps CAM names in upper case: what a command sets is what it reads back in upper case,
// and a find text in upper case matches it.
TEST_F(CamTest, CamNamesAreKeptInUpperCase) {
    openSamplePart();
    enterManufacturing();
    NXOpen::CAM::NCGroup& program = group("PROGRAM");

    // Mixes lower case, a digit, '_', '-' and non-ASCII characters, so one call shows which
    // characters are changed.
    program.SetName("rough_a1-侧面");
    EXPECT_EQ(program.Name().str(), "ROUGH_A1-侧面") << "ASCII letters go up, everything else stays";

    char name[UF_OBJ_NAME_BUFSIZE];
    // The UF call reads the same stored form, so the upper-casing is done where the name is stored
    // and not only in the NXOpen Name() accessor.
    ASSERT_EQ(UF_OBJ_ask_name(program.Tag(), name), 0);
    EXPECT_STREQ(name, "ROUGH_A1-侧面");

    // "finish" goes in as given and is expected back as FINISH; the lookup below with the
    // lower-case text must find the same object.
    NXOpen::CAM::NCGroup* created = createProgram(group("NC_PROGRAM"), "finish");
    EXPECT_EQ(created->Name().str(), "FINISH");
    EXPECT_EQ(&group("finish"), created) << "lookups compare in the same form";
}

// One refused name: what is the readable label used for printing and for the test name, name is
// the text tried, and code is the host error both SetName and CreateProgram must raise.
struct RefusedName {
    const char* what;
    std::string name;
    int code;
};

// Lets gtest print the label instead of the name itself, which for the long case would be a run of
// 'A's.
void PrintTo(const RefusedName& refused, std::ostream* out) { *out << refused.what; }

class RefusedNames : public CamTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNames, RenameAndCreateRefuseTheNameAndChangeNothing) {
    openSamplePart();
    enterManufacturing();
    NXOpen::CAM::NCGroup& cavity = group("CAVITY7");
    // Snapshot of the root's members, so the failed create can be shown to have added nothing.
    const std::vector<std::string> programsBefore = memberNames(group("NC_PROGRAM"));

    EXPECT_EQ(errorOf([&] { cavity.SetName(GetParam().name); }), GetParam().code);
    EXPECT_EQ(cavity.Name().str(), "CAVITY7");

    EXPECT_EQ(errorOf([&] { createProgram(group("NC_PROGRAM"), GetParam().name); }), GetParam().code);
    EXPECT_EQ(memberNames(group("NC_PROGRAM")), programsBefore);
}

// The duplicates are taken from different trees (program, operation, tool, geometry) and from the
// program root itself, and one is in lower case. Together they show the name check covers the
// whole setup and ignores case. CAVITY7, the object being renamed, is left out on purpose;
// ARenameToItsOwnNameOrCaseIsNoDuplicate covers it.
INSTANTIATE_TEST_SUITE_P(
    CamNames, RefusedNames,
    ::testing::Values(RefusedName{"another program group", "PROGRAM", UF_CAM_err_duplicate_name},
                      RefusedName{"the same name in lower case", "program", UF_CAM_err_duplicate_name},
                      RefusedName{"an operation", "CAVITY_MILL", UF_CAM_err_duplicate_name},
                      RefusedName{"a tool group", "D52R5", UF_CAM_err_duplicate_name},
                      RefusedName{"a geometry group deep in its tree", "workpiece", UF_CAM_err_duplicate_name},
                      RefusedName{"the program root", "NC_PROGRAM", UF_CAM_err_duplicate_name},
                      RefusedName{"empty", "", UF_CAM_err_invalid_name},
                      RefusedName{"one byte too long", std::string(UF_OBJ_NAME_LEN + 1, 'A'), UF_CAM_err_invalid_name}),
    [](const ::testing::TestParamInfo<RefusedName>& param) {
        // gtest test names allow only letters, digits and '_', so each other character becomes
        // '_'; for example "one byte too long" becomes one_byte_too_long.
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(CamTest, TheLongestNameFitsTheNameBuffer) {
    openSamplePart();
    enterManufacturing();
    // Exactly UF_OBJ_NAME_LEN characters, one fewer than the refused "one byte too long" case.
    const std::string longest(UF_OBJ_NAME_LEN, 'B');
    group("A9").SetName(longest);
    char name[UF_OBJ_NAME_BUFSIZE];
    ASSERT_EQ(UF_OBJ_ask_name(group(longest).Tag(), name), 0);
    // The full length coming back shows the name buffer holds the longest allowed name without
    // cutting it short.
    EXPECT_EQ(std::strlen(name), static_cast<std::size_t>(UF_OBJ_NAME_LEN));
}

TEST_F(CamTest, ARenameToItsOwnNameOrCaseIsNoDuplicate) {
    openSamplePart();
    enterManufacturing();
    NXOpen::CAM::NCGroup& cavity = group("CAVITY7");
    // The object's own name, in either case, must not count as a duplicate of itself, so both
    // renames succeed without error.
    cavity.SetName("CAVITY7");
    cavity.SetName("cavity7");
    EXPECT_EQ(cavity.Name().str(), "CAVITY7");
}

TEST_F(CamTest, AFreedNameCanBeTakenAgain) {
    openSamplePart();
    enterManufacturing();
    group("CAVITY7").SetName("CAVITY8");
    group("A9").SetName("CAVITY7");
    // Renames keep each member's place: CAVITY7 becomes CAVITY8 in its slot, and A9 takes the
    // freed CAVITY7 in A9's slot after CAVITY099.
    EXPECT_EQ(memberNames(group("NC_PROGRAM")), (std::vector<std::string>{"PROGRAM", "CAVITY8", "CAVITY099", "CAVITY7", "AABB"}));
}

TEST_F(CamTest, NamingRulesHoldThroughTheObjectBaseClass) {
    openSamplePart();
    enterManufacturing();
    NXOpen::NXObject& asObject = group("CAVITY7");
    // A9 is another group's name, so the rename through the base class is refused like a direct
    // CAM rename.
    EXPECT_EQ(errorOf([&] { asObject.SetName("A9"); }), UF_CAM_err_duplicate_name);
    asObject.SetName("cavity8");
    EXPECT_EQ(asObject.Name().str(), "CAVITY8");
}

TEST_F(CamTest, RenamesMarkThePartModified) {
    NXOpen::Part& part = openSamplePart();
    enterManufacturing();
    // Opening the part and entering manufacturing must not count as a change; otherwise the later
    // check would prove nothing.
    ASSERT_FALSE(part.IsModified());
    group("A9").SetName("A0");
    EXPECT_TRUE(part.IsModified());
}

TEST_F(CamTest, InjectedRenameFaultChangesNothing) {
    openSamplePart();
    enterManufacturing();
    // Makes the next CAMObject::SetName raise a host exception with code 3. The test expects
    // errorOf to report that code and the old name A9 to remain.
    nxhost::injectFault("CAMObject::SetName", nxhost::FaultKind::HostException, 3);
    EXPECT_EQ(errorOf([&] { group("A9").SetName("A0"); }), 3);
    EXPECT_EQ(group("A9").Name().str(), "A9");
}

}  // namespace
