// Every input that ever broke a reader, replayed through the entries the fuzz programs feed. An
// input whose name starts with "accepted-" is a sound file the reader must take; every other one is
// damaged and must be refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzEntries.hpp"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class RegressionCorpus : public ::testing::TestWithParam<fuzzing::Target> {};

TEST_P(RegressionCorpus, EveryReproducerIsAcceptedOrRefusedAsItsNameSays) {
    const fs::path folder = fs::path(ZENTRIK_FUZZ_REGRESSIONS_DIR) / GetParam().name;
    // Every reader keeps a corpus: a reader without one would pass here whatever it did.
    ASSERT_TRUE(fs::is_directory(folder)) << "no corpus for " << GetParam().name << " in " << folder;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fuzzing::Outcome outcome = GetParam().entry(bytesOf(file));
        const bool soundFile = file.filename().string().rfind("accepted-", 0) == 0;
        EXPECT_EQ(outcome.accepted, soundFile) << file << ": " << outcome.message;
        if (!outcome.accepted) {
            EXPECT_FALSE(outcome.message.empty()) << file << " was refused without a message";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, RegressionCorpus, ::testing::ValuesIn(fuzzing::targets()),
                         [](const ::testing::TestParamInfo<fuzzing::Target>& target) { return std::string(target.param.name); });

}  // namespace
