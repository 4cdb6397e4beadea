// The user's own copy of the shipped install folder follows upgrades: files the user has not
// changed are brought up to date, missing ones are added, and a file the user changed is kept and
// named once.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "RunnerProcess.hxx"
#include "TempInstall.hxx"

namespace {

namespace fs = std::filesystem;
using runnertest::contains;
using runnertest::runnerAfter;
using runnertest::RunnerRun;

// 64-bit FNV-1a, written out here so the test does not take the runner's word for it.
std::string fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
}

class InstallCopy : public ::testing::Test {
protected:
    RunnerRun press() {
        return runnerAfter("unset zentrikToolKits_Dir; export XDG_DATA_HOME=" + data.path(), "press zentrikToolKits ABOUTTOOLKITS");
    }
    std::string copied(const std::string& relative) const { return data.path() + "/nxhost/install/" + relative; }
    static std::string shipped(const std::string& relative) { return nxhost::testing::shippedInstallDir() + "/" + relative; }
    static std::string read(const std::string& path) { return nxhost::testing::readFile(path); }
    void write(const std::string& relative, const std::string& text) const { nxhost::testing::writeFile(copied(relative), text); }
    std::string manifest() const { return read(copied(".nxhost-shipped")); }

    nxhost::testing::ScratchDir data;
};

// A copy made before the copy kept a manifest: missing files are added, files that differ from the
// shipped ones are kept and named by the first run that finds them, and by no later one.
TEST_F(InstallCopy, ACopyWithoutAManifestGetsTheMissingFilesAndKeepsChangedOnes) {
    fs::create_directories(data.path() + "/nxhost");
    fs::copy(nxhost::testing::shippedInstallDir(), copied(""), fs::copy_options::recursive);
    fs::remove(copied("configurations/3dTextSettings.dat"));
    fs::remove(copied("configurations/partBatchAttr.dat"));
    write("Data/config.dat", "mine = 1\n");

    const RunnerRun first = press();
    EXPECT_EQ(first.exitCode, 0) << first.output;
    for (const char* added : {"configurations/3dTextSettings.dat", "configurations/partBatchAttr.dat"})
        EXPECT_EQ(read(copied(added)), read(shipped(added))) << added;
    EXPECT_EQ(read(copied("Data/config.dat")), "mine = 1\n");
    EXPECT_TRUE(contains(first.output, "nxhost: " + copied("Data/config.dat") + " was changed here and is kept; the shipped " +
                                           shipped("Data/config.dat") + " did not replace it\n"))
        << first.output;
    EXPECT_TRUE(contains(manifest(), "kept " + fnv1a(read(shipped("Data/config.dat"))) + " Data/config.dat\n")) << manifest();
    EXPECT_TRUE(contains(manifest(), "shipped " + fnv1a(read(shipped("configurations/partBatchAttr.dat"))) +
                                         " configurations/partBatchAttr.dat\n"))
        << manifest();

    const RunnerRun second = press();
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(contains(second.output, "was changed here")) << second.output;
    EXPECT_EQ(read(copied("Data/config.dat")), "mine = 1\n");
}

// After an upgrade (the manifest says what was shipped before), a file that still holds what was
// shipped before is replaced by the new one; one the user changed is kept and named; a file the
// user deleted comes back.
TEST_F(InstallCopy, AnUpgradeReplacesUnchangedFilesAndKeepsChangedOnes) {
    const RunnerRun made = press();
    EXPECT_EQ(made.exitCode, 0) << made.output;
    EXPECT_FALSE(contains(made.output, "was changed here")) << made.output;
    EXPECT_EQ(read(copied("Data/config.dat")), read(shipped("Data/config.dat")));

    // As an older release would have left it: its own Customers.dat and Designers.dat recorded as
    // shipped; the user then changed Designers.dat and deleted ProductHB.dat.
    const std::string oldCustomers = "old customer\n";
    const std::string oldDesigners = "old designer\n";
    write("configurations/Customers.dat", oldCustomers);
    write("configurations/Designers.dat", "my designer\n");
    fs::remove(copied("configurations/ProductHB.dat"));
    std::string older;
    std::istringstream lines(manifest());
    for (std::string line; std::getline(lines, line);) {
        if (contains(line, " configurations/Customers.dat"))
            line = "shipped " + fnv1a(oldCustomers) + " configurations/Customers.dat";
        if (contains(line, " configurations/Designers.dat"))
            line = "shipped " + fnv1a(oldDesigners) + " configurations/Designers.dat";
        older += line + "\n";
    }
    nxhost::testing::writeFile(copied(".nxhost-shipped"), older);

    const RunnerRun upgraded = press();
    EXPECT_EQ(upgraded.exitCode, 0) << upgraded.output;
    EXPECT_EQ(read(copied("configurations/Customers.dat")), read(shipped("configurations/Customers.dat")));
    EXPECT_EQ(read(copied("configurations/ProductHB.dat")), read(shipped("configurations/ProductHB.dat")));
    EXPECT_EQ(read(copied("configurations/Designers.dat")), "my designer\n");
    EXPECT_TRUE(contains(upgraded.output, "nxhost: " + copied("configurations/Designers.dat") + " was changed here and is kept"))
        << upgraded.output;
    EXPECT_FALSE(contains(upgraded.output, "Customers.dat")) << upgraded.output;
    EXPECT_EQ(manifest().find(".updating-"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(copied("configurations")))
        EXPECT_EQ(entry.path().filename().string().find(".updating-"), std::string::npos) << entry.path();
}

// A copy that cannot be brought up to date (a file where a folder must be, so nothing can be
// written there) is used as it is: one warning names what could not be written, and the press runs.
// A later run tries again.
TEST_F(InstallCopy, WhatCannotBeBroughtUpToDateIsNamedOnceAndThePressRuns) {
    const std::string pinFolder = "Data/data/定位件/圆柱销/D6";
    std::string pin;
    for (const auto& entry : fs::directory_iterator(shipped(pinFolder))) pin = pinFolder + "/" + entry.path().filename().string();
    ASSERT_FALSE(pin.empty());

    struct Case {
        const char* name;
        std::function<void()> block;
        std::string named;  // the warning's start
    };
    const Case cases[] = {
        {"a file where a shipped file's folder must be",
         [&] {
             fs::remove_all(copied(pinFolder));
             write(pinFolder, "not a folder");
         },
         "nxhost: warning: cannot bring " + copied(pin) + " up to date: "},
        {"a folder where the manifest must be",
         [&] {
             fs::remove(copied(".nxhost-shipped"));
             write(".nxhost-shipped/inside", "x");
         },
         "nxhost: warning: cannot write " + copied(".nxhost-shipped") + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data.path() + "/nxhost");
        const RunnerRun made = press();
        ASSERT_EQ(made.exitCode, 0) << made.output;
        c.block();
        for (int run = 0; run < 2; ++run) {
            const RunnerRun blocked = press();
            EXPECT_EQ(blocked.exitCode, 0) << blocked.output;
            EXPECT_TRUE(contains(blocked.output, c.named)) << blocked.output;
            EXPECT_TRUE(contains(blocked.output, "; the copy is used as it is\n")) << blocked.output;
            EXPECT_EQ(blocked.output.find("warning:"), blocked.output.rfind("warning:")) << "one warning\n" << blocked.output;
            EXPECT_TRUE(contains(blocked.output, made.output)) << "the press ran as before\n" << blocked.output;
        }
        EXPECT_EQ(read(copied("Data/config.dat")), read(shipped("Data/config.dat")));
    }
}

}  // namespace
