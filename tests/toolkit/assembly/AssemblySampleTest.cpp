// The committed sample assembly is what the generator makes today.
#include <string>

#include "AssemblySample.hxx"
#include "HostTest.hxx"

namespace {

using nxhost::testing::HostTest;
using nxhost::testing::readFile;

TEST_F(HostTest, CommittedAssemblySampleIsWhatTheGeneratorMakes) {
    nxhost::testing::ScratchDir scratch;
    // The generator writes a fresh sample into the scratch folder, which is then compared file by
    // file with the committed one.
    zentrik::tools::writeAssemblySample(scratch.path());
    for (const std::string& file : zentrik::tools::assemblySampleFiles()) {
        SCOPED_TRACE(file);
        const std::string committed = readFile(zentrik::tools::assemblySampleFolder() + "/" + file);
        // An empty committed file fails here, so a file missing from both places cannot pass as
        // equal.
        EXPECT_FALSE(committed.empty());
        EXPECT_EQ(readFile(scratch.file(file)), committed) << "run make_assembly_sample to write examples/assembly again";
    }
}

}  // namespace
