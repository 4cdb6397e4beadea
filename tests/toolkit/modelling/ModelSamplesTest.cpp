// The committed sample parts are what the generator makes today.
#include <string>

#include "HostTest.hxx"
#include "ModelSamples.hxx"

namespace {

using nxhost::testing::HostTest;
using nxhost::testing::readFile;

TEST_F(HostTest, CommittedModelSamplesAreWhatTheGeneratorMakes) {
    nxhost::testing::ScratchDir scratch;
    // Each sample is written to a scratch folder and compared in full with the committed copy; the
    // empty check fails the test even when both the committed copy and the generator's output are
    // empty.
    for (const std::string& file : zentrik::tools::modelSampleFiles()) {
        SCOPED_TRACE(file);
        zentrik::tools::writeModelSample(scratch.path(), file);
        const std::string committed = readFile(zentrik::tools::modelSamplesFolder() + "/" + file);
        EXPECT_FALSE(committed.empty());
        EXPECT_EQ(readFile(scratch.file(file)), committed) << "run make_model_samples to write examples/modelling again";
    }
}

}  // namespace
