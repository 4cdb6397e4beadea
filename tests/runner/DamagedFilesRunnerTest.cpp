// Damaged and hostile part files through `nxhost info`: a refusal naming the file and what is
// wrong, and a failing exit status; never a hang, a crash or an abort.
#include <gtest/gtest.h>

#include <string>

#include "RunnerProcess.hxx"

namespace {

using runnertest::contains;
using runnertest::runner;
using runnertest::RunnerRun;

TEST(DamagedFilesRunner, DamagedPartFilesAreRefusedByInfo) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"brep_hang_bad_pcurve.prt", "body 0 \"B\": the body's BREP text is damaged at line 14: the curve index is not an integer"},
        {"brep_segv_offset2d_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 6: unknown curve kind"},
        {"brep_segv_offset3d_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 2: \"Locations\" is missing"},
        {"brep_segv_trimmed3d_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 7: unknown curve kind"},
        {"brep_segv_offset_surface_null_basis.prt", "body 0 \"B\": the body's BREP text is damaged at line 11: the text ends too early"},
        {"brep_abort_edge_without_geometry.prt", "body 0 \"B\": the body's BREP text holds an edge without a curve"},
        {"deep_json_parameters.prt", "the sections nest deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        const std::string path = std::string(ZENTRIK_FUZZ_REGRESSIONS_DIR) + "/part_file/" + c.file;
        const RunnerRun info = runner("info " + path);
        EXPECT_EQ(info.exitCode, 1) << c.file << ": " << info.output;
        EXPECT_TRUE(contains(info.output, "nxhost: Cannot open part " + path + ": ")) << info.output;
        EXPECT_TRUE(contains(info.output, c.reason)) << c.file << ": " << info.output;
    }
}

}  // namespace
