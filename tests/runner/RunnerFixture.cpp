#include "RunnerFixture.hxx"

#include <filesystem>

#include "RunnerProcess.hxx"

namespace runnertest {

std::string RunnerFixture::newPart(const std::string& file) {
    const std::string part = scratch.file(file);
    if (!std::filesystem::exists(part)) {
        EXPECT_EQ(runner("new " + part).exitCode, 0);
    }
    return part;
}

std::string RunnerFixture::script(const std::string& text) {
    const std::string path = scratch.file("user" + std::to_string(++scripts_) + ".script");
    nxhost::testing::writeFile(path, text);
    return path;
}

std::string RunnerFixture::copyOfExample(const std::string& example) {
    const std::string part = scratch.file(example.substr(example.rfind('/') + 1));
    nxhost::testing::writeFile(part, nxhost::testing::readFile(ZENTRIK_EXAMPLES_DIR "/" + example));
    return part;
}

}  // namespace runnertest
