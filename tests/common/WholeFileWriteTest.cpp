// Replacing a file's content whole: through symbolic links, keeping the file's mode, in place when
// its folder takes no new file, and the old content whole whenever a write fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "FileConditions.hxx"
#include "TempInstall.hxx"
#include "common/ReplacementFile.hpp"

namespace {

using nxhost::testing::readFile;
using nxhost::testing::ScratchDir;
using nxhost::testing::writeFile;

// The lengths are 112 and 312 bytes, so the 122-byte size limit in the failed-write test lets kOld
// fit and stops kNew.
const std::string kOld = "<old>" + std::string(100, 'o') + "</old>\n";
const std::string kNew = "<new>" + std::string(300, 'n') + "</new>\n";

// Lists only the folder's own entry names, without recursing, so a temporary file left beside the
// target shows up as an extra name.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// stat follows links, so a link's target mode is read; only the permission bits are kept, and a
// failed stat gives 0.
mode_t modeOf(const std::string& path) {
    struct stat entry {};
    return ::stat(path.c_str(), &entry) == 0 ? (entry.st_mode & 07777) : 0;
}

// lstat looks at the name itself, so this tells a link apart from the file it points to.
bool isLink(const std::string& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
}

// The file written (what the caller names), the file that holds the content (a link's target), and
// the folder whose names are checked for left-over temporary files.
struct Layout {
    std::string written;
    std::string holder;
    // For a link into another folder this is the target's folder, which is where the check for
    // leftovers looks.
    std::string folder;
};

TEST(WholeFileWrite, TheContentReachesTheFileAndItsModeStays) {
    const struct {
        const char* name;
        std::function<Layout(const ScratchDir&)> arrange;
    } cases[] = {
        {"a plain file",
         [](const ScratchDir& s) {
             writeFile(s.file("prefs.xml"), kOld);
             return Layout{s.file("prefs.xml"), s.file("prefs.xml"), s.path()};
         }},
        {"a link to a file in another folder",
         [](const ScratchDir& s) {
             std::filesystem::create_directory(s.file("shared"));
             writeFile(s.file("shared/prefs.xml"), kOld);
             // A relative link target resolves from the link's own folder, so prefs.xml points at
             // shared/prefs.xml.
             std::filesystem::create_symlink("shared/prefs.xml", s.file("prefs.xml"));
             return Layout{s.file("prefs.xml"), s.file("shared/prefs.xml"), s.file("shared")};
         }},
        {"a link to a link",
         [](const ScratchDir& s) {
             writeFile(s.file("real.xml"), kOld);
             std::filesystem::create_symlink(s.file("real.xml"), s.file("middle.xml"));
             // prefs.xml reaches real.xml only through middle.xml, so the write has to follow two
             // links.
             std::filesystem::create_symlink("middle.xml", s.file("prefs.xml"));
             return Layout{s.file("prefs.xml"), s.file("real.xml"), s.path()};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir scratch;
        const Layout layout = c.arrange(scratch);
        // The mode is set on the content holder before the write, so the check after it shows
        // whether the write kept that mode.
        ASSERT_EQ(::chmod(layout.holder.c_str(), 0640), 0);
        const std::set<std::string> before = namesIn(layout.folder);
        const bool wasLink = isLink(layout.written);
        EXPECT_TRUE(zentrik::writeFileAtomically(layout.written, kNew));
        EXPECT_EQ(readFile(layout.holder), kNew);
        EXPECT_EQ(readFile(layout.written), kNew);
        EXPECT_EQ(isLink(layout.written), wasLink) << "a link stays a link";
        EXPECT_EQ(modeOf(layout.holder), 0640u);
        EXPECT_EQ(namesIn(layout.folder), before) << "no temporary file left";
    }
}

TEST(WholeFileWrite, AFolderThatTakesNoNewFileGetsTheFileRewrittenInPlace) {
    for (bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "through a link" : "directly");
        ScratchDir scratch;
        std::filesystem::create_directory(scratch.file("locked"));
        const std::string holder = scratch.file("locked/prefs.xml");
        writeFile(holder, kOld);
        ASSERT_EQ(::chmod(holder.c_str(), 0640), 0);
        const std::string written = throughLink ? scratch.file("prefs.xml") : holder;
        if (throughLink) std::filesystem::create_symlink(holder, written);
        {
            nxhost::testing::ScopedFolderWithoutNewFiles locked(scratch.file("locked"));
            // GTEST_SKIP here ends the whole test, not just this pass of the loop.
            if (!locked.unchangeable()) GTEST_SKIP() << "cannot make a folder refuse new files here";
            EXPECT_TRUE(zentrik::writeFileAtomically(written, kNew));
            EXPECT_EQ(readFile(holder), kNew);
            // Shorter content leaves nothing of the longer old one behind.
            EXPECT_TRUE(zentrik::writeFileAtomically(written, "<short/>\n"));
            // The file holds 9 bytes after holding 312, and the read must match exactly.
            EXPECT_EQ(readFile(holder), "<short/>\n");
        }
        // The mode and the link are checked after the lock is lifted.
        EXPECT_EQ(modeOf(holder), 0640u);
        EXPECT_EQ(isLink(written), throughLink);
        // The folder still holds just the one file.
        EXPECT_EQ(namesIn(scratch.file("locked")), std::set<std::string>{"prefs.xml"});
    }
}

TEST(WholeFileWrite, AFailedWriteLeavesTheOldContentWhole) {
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "beside");
        ScratchDir scratch;
        const std::string path = scratch.file("prefs.xml");
        writeFile(path, kOld);
        // The lock is held through a pointer so that it exists only in the in-place pass and can
        // be lifted before the checks below read and list the folder.
        std::unique_ptr<nxhost::testing::ScopedFolderWithoutNewFiles> locked;
        if (inPlace) {
            locked = std::make_unique<nxhost::testing::ScopedFolderWithoutNewFiles>(scratch.path());
            if (!locked->unchangeable()) GTEST_SKIP() << "cannot make a folder refuse new files here";
        }
        {
            // Room for the old content, not for the new.
            nxhost::testing::ScopedFileSizeLimit limit(kOld.size() + 10);
            // With the limit at kOld.size() + 10 = 122 bytes, the 312-byte kNew cannot be written
            // whole in either pass.
            EXPECT_FALSE(zentrik::writeFileAtomically(path, kNew));
        }
        locked.reset();
        EXPECT_EQ(readFile(path), kOld);
        EXPECT_EQ(namesIn(scratch.path()), std::set<std::string>{"prefs.xml"});
    }
}

// A write the file took without complaint but that does not read back as written (a failing disk
// or device) is no success: the old content goes back.
TEST(WholeFileWrite, AnInPlaceRewriteThatDoesNotReadBackAsWrittenGivesTheOldContentBack) {
    ScratchDir scratch;
    const std::string path = scratch.file("prefs.xml");
    writeFile(path, kOld);
    nxhost::testing::ScopedFolderWithoutNewFiles locked(scratch.path());
    if (!locked.unchangeable()) GTEST_SKIP() << "cannot make a folder refuse new files here";
    // The hook gets the descriptor of the file being rewritten in place and overwrites byte 3 with
    // X, so the file no longer matches kNew.
    zentrik::setInPlaceWriteHook([](int descriptor) { ASSERT_EQ(::pwrite(descriptor, "X", 1, 3), 1); });
    const bool written = zentrik::writeFileAtomically(path, kNew);
    // The hook is cleared right after the call and before the checks, so later writes run without
    // it.
    zentrik::setInPlaceWriteHook(nullptr);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(path), kOld);
}

TEST(WholeFileWrite, ALinkToAFileNotYetThereMakesTheFileAndStaysALink) {
    ScratchDir scratch;
    // The link dangles because target.xml does not exist yet; the write must create that file
    // through the link rather than put a file in the link's place.
    std::filesystem::create_symlink("target.xml", scratch.file("prefs.xml"));
    EXPECT_TRUE(zentrik::writeFileAtomically(scratch.file("prefs.xml"), kNew));
    EXPECT_TRUE(isLink(scratch.file("prefs.xml")));
    EXPECT_EQ(readFile(scratch.file("target.xml")), kNew);
}

}  // namespace
