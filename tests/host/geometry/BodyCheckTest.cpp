// The standing check of every body: the kernel's own analysis, a positive volume and a closed
// shell for solids, every feature's outputs there. Invalid bodies are planted straight into the
// model, as a faulty command would leave them.
#include <gtest/gtest-spi.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <gp.hxx>

#include <functional>
#include <string>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;

// A plane face bounded by two sides of a triangle: its wire does not close.
TopoDS_Shape openWireFace() {
    // A polygon through three points that is not asked to close gives a wire of two edges with
    // open ends.
    BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0));
    BRep_Builder builder;
    TopoDS_Face face;
    // The face gets the XOY plane as its surface, with Precision::Confusion as its tolerance.
    builder.MakeFace(face, new Geom_Plane(gp::XOY()), Precision::Confusion());
    builder.Add(face, polygon.Wire());
    return face;
}

// Reversing the box's solid flips its orientation. The expected finding shows the check then
// measures a volume of -1000 for this 10 × 10 × 10 cube.
TopoDS_Shape insideOutCube() { return BRepPrimAPI_MakeBox(10, 10, 10).Solid().Reversed(); }

// A cube's solid with one of its six faces left out of the shell.
TopoDS_Shape cubeWithOpenShell() {
    const TopoDS_Solid cube = BRepPrimAPI_MakeBox(10, 10, 10).Solid();
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    int face = 0;
    // face++ > 0 is false only for the first face explored, so five of the cube's six faces go
    // into the shell.
    for (TopExp_Explorer faces(cube, TopAbs_FACE); faces.More(); faces.Next())
        if (face++ > 0) builder.Add(shell, faces.Current());
    TopoDS_Solid solid;
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
    return solid;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Puts each finding on its own line for assertion messages.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST_F(ModelTest, TheCheckFindsEachKindOfInvalidBodyAndNamesIt) {
    // Sound bodies of every kind the model makes around the planted one.
    NXOpen::Body* cube = nxhost::testing::block(Point3d(0, 0, 0), 10, 20, 30);
    nxhost::createEdgeBlend(*cube->GetEdges().front(), 2);
    nxhost::testing::cylinder(Point3d(50, 0, 0), NXOpen::Vector3d(0, 0, 1), 10, 5);
    nxhost::createSheet(part(), Point3d(0, 0, -20), 30, 40);
    // The baseline has no findings, so each finding below comes from the one planted body.
    ASSERT_EQ(nxhost::checkPart(part()), std::vector<std::string>()) << "valid bodies have no findings";

    struct Case {
        const char* what;
        std::function<TopoDS_Shape()> shape;
        const char* finding;
    };
    const Case cases[] = {
        {"open wire", openWireFace, "BRepCheck_NotClosed"},
        {"inside out", insideOutCube, "solid 0: its volume -1000 is not positive"},
        {"open shell", cubeWithOpenShell, "solid 0: its shell 0 is not closed"},
    };
    // The model section is reached directly, so bodies are added without any command's own checks.
    nxhost::ModelSection& model = nxhost::modelOf(part());
    for (const Case& test : cases) {
        nxhost::BodyObject& planted = model.addBody(test.shape());
        planted.SetName("Planted");
        const std::vector<std::string> findings = nxhost::checkPart(part());
        ASSERT_EQ(findings.size(), 1u) << test.what << "\n" << joined(findings);
        // The planted body is the fourth after the cube, cylinder and sheet, hence body:3. A named
        // body gets its name quoted after its tag.
        const std::string name = "body:3 (tag " + std::to_string(planted.Tag()) + ", \"Planted\") is not valid: ";
        // rfind with position 0 only matches at the start, so this checks that the finding begins
        // with the expected prefix.
        EXPECT_EQ(findings[0].rfind(name, 0), 0u) << test.what << ": " << findings[0];
        EXPECT_TRUE(contains(findings[0], test.finding)) << test.what << ": " << findings[0];
        // The planted body is removed so the next case again starts from sound bodies and yields
        // exactly one finding.
        model.deleteBody(planted);
    }
    EXPECT_TRUE(nxhost::checkPart(part()).empty());
}

TEST_F(ModelTest, TheCheckFindsFeatureOutputsThatAreGone) {
    nxhost::ModelSection& model = nxhost::modelOf(part());
    NXOpen::Body* cube = nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    const tag_t gone = cube->Tag();
    model.deleteBody(dynamic_cast<nxhost::BodyObject&>(*cube));
    // The feature lists as output the tag of a body that was just deleted.
    NXOpen::Features::Feature& feature = model.addFeature("EXTRUDE", {gone}, nlohmann::json::object());
    EXPECT_EQ(nxhost::checkPart(part()),
              std::vector<std::string>{"feature EXTRUDE 2 (tag " + std::to_string(feature.Tag()) + ") lists the output tag " +
                                       std::to_string(gone) + ", which no longer exists"});
    // The feature is removed so the part is left without findings.
    model.deleteFeature(feature);
}

TEST_F(ModelTest, TheFixtureCheckFailsNamingTheTestThePartAndTheBody) {
    nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    nxhost::BodyObject& planted = nxhost::modelOf(part()).addBody(openWireFace());
    const std::vector<std::string> findings = nxhost::checkPart(part());
    ASSERT_EQ(findings.size(), 1u);
    // An unnamed body is reported with its tag alone, without a quoted name.
    ASSERT_EQ(findings[0].rfind("body:1 (tag " + std::to_string(planted.Tag()) + ") is not valid: ", 0), 0u) << findings[0];
    // The fixture's message puts the test's name, then the part's path, then the finding.
    const std::string message = "ModelTest.TheFixtureCheckFailsNamingTheTestThePartAndTheBody: part " +
                                part().FullPath().str() + ": " + findings[0];
    // EXPECT_NONFATAL_FAILURE catches the failure expectSoundParts reports, so it is checked here
    // instead of failing this test.
    EXPECT_NONFATAL_FAILURE(expectSoundParts(), message);
    nxhost::modelOf(part()).deleteBody(planted);
}

TEST_F(ModelTest, SavingAnInvalidBodyKeepsItAndWarnsNamingIt) {
    nxhost::testing::block(Point3d(0, 0, 0), 10, 10, 10);
    part().Save();
    EXPECT_TRUE(nxhost::eventsOf(nxhost::EventKind::SaveWarning).empty()) << "a sound part saves without a warning";

    nxhost::modelOf(part()).addBody(insideOutCube()).SetName("Inverted");
    // The findings are taken before saving, so the warning's text can be compared with them.
    const std::vector<std::string> findings = nxhost::checkPart(part());
    part().Save();
    const std::vector<nxhost::HostEvent> warnings = nxhost::eventsOf(nxhost::EventKind::SaveWarning);
    // A single invalid body gives one save warning, titled with the part's path.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].title, part().FullPath().str());
    EXPECT_EQ(warnings[0].text, findings.at(0));
    EXPECT_TRUE(contains(warnings[0].text, "body:1 (tag ")) << warnings[0].text;
    EXPECT_TRUE(contains(nxhost::describe(warnings[0]), "[save warning] " + part().FullPath().str() + ": body:1"))
        << nxhost::describe(warnings[0]);

    const std::string path = part().FullPath().str();
    // The session is reset and the part opened from disk, showing the inverted body was written
    // and not dropped.
    nxhost::resetSession();
    auto* again = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
    const std::vector<std::string> reread = nxhost::checkPart(*again);
    ASSERT_EQ(reread.size(), 1u) << "the invalid body was saved";
    EXPECT_TRUE(contains(reread[0], "body:1 (tag ")) << reread[0];
    EXPECT_TRUE(contains(reread[0], "\"Inverted\") is not valid: ")) << reread[0];
    EXPECT_TRUE(contains(reread[0], "its volume -1000 is not positive")) << reread[0];
}

// The fixture itself, after a button press: its teardown's failures are caught here and checked.
class CheckAfterPress : public nxhost::testing::PluginTest {
protected:
    CheckAfterPress() : PluginTest("zentrikToolKits") {}

    // The base teardown runs under a fake reporter for this thread, and every failure it reports
    // is collected. The messages must then equal expectedFailures_, which stays empty unless a
    // test sets it, so any unexpected teardown failure still fails the test.
    void TearDown() override {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter catching(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            // The base teardown sits in its own block so the fake reporter stops intercepting
            // before the comparison below reports anything.
            PluginTest::TearDown();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < failures.size(); ++i) messages.push_back(failures.GetTestPartResult(i).message());
        EXPECT_EQ(messages, expectedFailures_);
    }

    // A part with a sound cube, and a planted body when asked; returns the check's findings.
    std::vector<std::string> plant(bool invalid) {
        // Each call opens a new work part and plants in that part, not in an earlier one.
        openNewPart();
        NXOpen::Part& part = *NXOpen::Session::GetSession()->Parts()->Work();
        nxhost::createBlock(part, Point3d(0, 0, 0), 10, 10, 10);
        // Only an invalid planting adds the open-wire face, whose check finding contains
        // BRepCheck_NotClosed.
        if (invalid) nxhost::modelOf(part).addBody(openWireFace());
        return nxhost::checkPart(part);
    }

    // The exact failure messages the base teardown is expected to report. It stays empty unless a
    // test sets it.
    std::vector<std::string> expectedFailures_;
};

TEST_F(CheckAfterPress, AnInvalidBodyFailsTheTestThatPressed) {
    const std::vector<std::string> findings = plant(true);
    ASSERT_EQ(findings.size(), 1u) << joined(findings);
    // After the press, the teardown's check is expected to report the planted body's finding.
    press("ZENTRIK_REMOVEHIGHLIGHT_BTN");
    const std::string part = NXOpen::Session::GetSession()->Parts()->Work()->FullPath().str();
    // ADD_FAILURE's own first line, then the fixture's message.
    expectedFailures_ = {"Failed\nCheckAfterPress.AnInvalidBodyFailsTheTestThatPressed: part " + part + ": " + findings[0]};
    EXPECT_TRUE(contains(findings[0], "body:1 (tag ")) << findings[0];
    EXPECT_TRUE(contains(findings[0], "BRepCheck_NotClosed")) << findings[0];
}

TEST_F(CheckAfterPress, SoundBodiesPassAfterAPress) {
    // With only the sound cube present, the teardown after the press must report no failure.
    ASSERT_TRUE(plant(false).empty());
    press("ZENTRIK_REMOVEHIGHLIGHT_BTN");
}

// An invalid body is present but nothing is pressed, and expectedFailures_ stays empty, so the
// teardown must report nothing.
TEST_F(CheckAfterPress, TheCheckWaitsForAPress) {
    const std::vector<std::string> findings = plant(true);
    ASSERT_EQ(findings.size(), 1u) << joined(findings);
}

}  // namespace
