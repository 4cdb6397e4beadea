// Part files through the runner as a user gives them: a new part over an existing file, the check
// of every body, damaged and hostile files refused with a message naming them.
#include <filesystem>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopoDS_Face.hxx>
#include <gp.hxx>

#include <nlohmann/json.hpp>

#include "HostTest.hxx"
#include "NXOpen/Part.hxx"
#include "NewPartFile.hxx"
#include "RunnerProcess.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/ModelFactory.hxx"

namespace {

using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;
using runnertest::runnerStdout;

TEST_F(HostTest, RunnerMakesANewPartOverAnExistingFileOnlyWithForce) {
    nxhost::testing::ScratchDir scratch;
    const std::string part = scratch.file("kept.prt");
    nxhost::testing::writeNewPart(part, 1, [](NXOpen::Part& made) {
        nxhost::createBlock(made, NXOpen::Point3d(0, 0, 0), 10, 10, 10);
    });
    const std::string kept = readFile(part);

    RunnerRun refused = runner("new " + part);
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(contains(refused.output, "Cannot create part " + part + ": a file of that name exists already")) << refused.output;
    EXPECT_EQ(readFile(part), kept);

    RunnerRun forced = runner("new " + part + " --inch --force");
    EXPECT_EQ(forced.exitCode, 0) << forced.output;
    EXPECT_TRUE(contains(readFile(part), "\"units\": \"inches\""));
    EXPECT_FALSE(contains(readFile(part), "\"brep\""));
}

// A name that differs from a file of the folder only in letter case names that file, for letters
// beyond ASCII too; a name the platform keeps for a device is no part name, even with --force.
TEST_F(HostTest, RunnerRefusesANewPartOverAFileInAnotherCaseOrUnderADeviceName) {
    nxhost::testing::ScratchDir scratch;
    nxhost::testing::writeFile(scratch.file("écrou.prt"), "the user's nut");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"new " + scratch.file("ÉCROU.prt"), "Cannot create part " + scratch.file("ÉCROU.prt") + ": a file of that name exists already"},
        {"new " + scratch.file("nul.prt"), "Cannot create part " + scratch.file("nul.prt") + ": the platform keeps the name nul.prt for a device"},
        {"new " + scratch.file("COM1.prt") + " --force",
         "Cannot create part " + scratch.file("COM1.prt") + ": the platform keeps the name COM1.prt for a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunnerRun run = runner(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(contains(run.output, c.message)) << run.output;
    }
    EXPECT_EQ(readFile(scratch.file("écrou.prt")), "the user's nut");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch.path())) ++entries;
    EXPECT_EQ(entries, 1u) << "nothing was written beside the nut";
}

TEST_F(HostTest, RunnerChecksEveryBodyOfAPart) {
    nxhost::testing::ScratchDir scratch;
    const std::string sound = scratch.file("sound.prt");
    const std::string broken = scratch.file("broken.prt");
    nxhost::testing::writeNewPart(sound, 1, [](NXOpen::Part& made) {
        nxhost::createBlock(made, NXOpen::Point3d(0, 0, 0), 10, 10, 10);
    });
    nxhost::testing::writeNewPart(broken, 1, [](NXOpen::Part& made) {
        nxhost::createBlock(made, NXOpen::Point3d(0, 0, 0), 10, 10, 10);
        // A face whose wire does not close, as a faulty command might leave it.
        BRepBuilderAPI_MakePolygon polygon(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(10, 10, 0));
        BRep_Builder builder;
        TopoDS_Face face;
        builder.MakeFace(face, new Geom_Plane(gp::XOY()), Precision::Confusion());
        builder.Add(face, polygon.Wire());
        nxhost::modelOf(made).addBody(face).SetName("OpenFace");
    });

    RunnerRun passed = runner("info " + sound + " --check");
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
    EXPECT_TRUE(contains(passed.output, "check: every body is valid")) << passed.output;

    RunnerRun failed = runner("info " + broken + " --check");
    EXPECT_EQ(failed.exitCode, 1) << failed.output;
    EXPECT_TRUE(contains(failed.output, "check: " + broken + ": body:1 (tag ")) << failed.output;
    EXPECT_TRUE(contains(failed.output, ", \"OpenFace\") is not valid: ")) << failed.output;
    EXPECT_TRUE(contains(failed.output, "BRepCheck_NotClosed")) << failed.output;
    EXPECT_FALSE(contains(failed.output, "check: " + broken + ": body:0")) << "the sound cube is not named\n" << failed.output;
    EXPECT_TRUE(contains(failed.output, "nxhost: " + broken + ": the check found 1 fault(s)")) << failed.output;

    RunnerRun listed = runner("info " + broken);
    EXPECT_EQ(listed.exitCode, 0) << "without --check the part is only listed\n" << listed.output;

    // With --json the findings and the exit code are in the one document on stdout.
    const nlohmann::json faulty = nlohmann::json::parse(runnerStdout("info " + broken + " --check --json").output);
    ASSERT_EQ(faulty.at("check").size(), 1u) << faulty.dump();
    EXPECT_EQ(faulty["check"][0].at("part"), broken);
    EXPECT_TRUE(contains(faulty["check"][0].at("finding").get<std::string>(), ", \"OpenFace\") is not valid: ")) << faulty.dump();
    EXPECT_TRUE(contains(faulty["check"][0].at("finding").get<std::string>(), "BRepCheck_NotClosed")) << faulty.dump();
    EXPECT_EQ(faulty.at("exit"), 1);
    EXPECT_FALSE(faulty.at("lines").empty());
    const nlohmann::json valid = nlohmann::json::parse(runnerStdout("info " + sound + " --check --json").output);
    EXPECT_EQ(valid.at("check"), nlohmann::json::array());
    EXPECT_EQ(valid.at("exit"), 0);
    const nlohmann::json unchecked = nlohmann::json::parse(runnerStdout("info " + broken + " --json").output);
    EXPECT_FALSE(unchecked.contains("check")) << unchecked.dump();
    EXPECT_EQ(unchecked.at("exit"), 0);
}

TEST_F(HostTest, RunnerRefusesDamagedAndHostilePartFilesNamingThem) {
    nxhost::testing::ScratchDir scratch;
    const std::string data = NXHOST_TEST_DATA_DIR;
    const std::pair<std::string, std::string> cases[] = {
        {data + "/component_dev_zero.prt",
         "nxhost: not loaded: Cannot open part /dev/zero: it is not a regular file (a device, pipe or socket)"},
        {data + "/model_timestamp_int_max.prt", "nxhost: Cannot open part " + data +
                                                    "/model_timestamp_int_max.prt: the model section: feature 0's timestamp "
                                                    "2147483647 is beyond the last a feature can have (2147483646)"},
        {scratch.path(), "nxhost: Cannot open part " + scratch.path() + ": it is a folder, not a part file"},
    };
    for (const auto& [file, message] : cases) {
        RunnerRun info = runner("info " + file);
        EXPECT_EQ(info.exitCode, 1) << info.output;
        EXPECT_TRUE(contains(info.output, message)) << info.output;
    }
}

// A number no double holds is named by its file and field, opened as the work part or as a
// component of it, never in the JSON library's words.
TEST_F(HostTest, RunnerNamesTheFieldOfANumberTooLargeToHold) {
    nxhost::testing::ScratchDir scratch;
    std::string plate = readFile(ZENTRIK_EXAMPLES_DIR "/modelling/plate.prt");
    const std::string tolerance = "\"distanceTolerance\": 0.01";
    ASSERT_NE(plate.find(tolerance), std::string::npos);
    plate.replace(plate.find(tolerance), tolerance.size(), "\"distanceTolerance\": 1e999");
    const std::string huge = scratch.file("huge.prt");
    nxhost::testing::writeFile(huge, plate);
    const std::string assembly = scratch.file("assembly.prt");
    nxhost::testing::writeFile(assembly, "{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"millimeters\",\"sections\":{"
                                         "\"components\":[{\"name\":\"C\",\"file\":\"huge.prt\",\"referenceSet\":\"MODEL\","
                                         "\"layer\":1,\"origin\":[0,0,0],\"orientation\":[1,0,0,0,1,0,0,0,1]}]}}");
    const std::string why = ": the number at /sections/model/distanceTolerance is larger than any number the host can hold";
    const std::pair<std::string, std::string> cases[] = {
        {huge, "nxhost: Cannot open part " + huge + why + "\n"},
        {assembly, "nxhost: not loaded: Cannot open part " + huge + why + "\n"},
    };
    for (const auto& [file, message] : cases) {
        const RunnerRun info = runner("info " + file);
        EXPECT_EQ(info.exitCode, 1) << info.output;
        EXPECT_TRUE(contains(info.output, message)) << info.output;
        EXPECT_FALSE(contains(info.output, "json.exception")) << info.output;
    }
    // With --json the component's refusal is in the document.
    const RunnerRun json = runnerStdout("info " + assembly + " --json");
    EXPECT_EQ(json.exitCode, 1);
    const nlohmann::json document = nlohmann::json::parse(json.output);
    EXPECT_EQ(document.at("notLoaded"), nlohmann::json::array({"Cannot open part " + huge + why})) << json.output;
    EXPECT_EQ(document.at("exit"), 1);
}

}  // namespace
