// Saving parts: through symbolic links to their target, keeping the file's mode, never over a
// read-only file, an existing file a new part would replace, or a part another session holds; a
// failed save leaves the old file whole and no temporary file behind.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartSaveStatus.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "parts/PartFile.hxx"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::hostRefusalOf;
using nxhost::testing::readFile;
using nxhost::testing::ScratchDir;
namespace fs = std::filesystem;

PartCollection* parts() { return Session::GetSession()->Parts(); }

Part& openPart(const std::string& path) {
    auto* part = dynamic_cast<Part*>(parts()->Open(path));
    parts()->SetDisplay(part);
    return *part;
}

// SaveAs reports a file it could not write in its save status, not by throwing.
std::string saveAsRefusal(Part& part, const std::string& path) {
    const std::unique_ptr<NXOpen::PartSaveStatus> status(part.SaveAs(path));
    return status->NumberUnsavedParts() == 0 ? std::string() : status->GetStatusDescription(0).str();
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// The size of each body of the part file as `nxhost info` prints it.
std::string bodiesIn(const std::string& path) {
    nxhost::resetSession();
    const std::string info = nxhost::describePart(*dynamic_cast<Part*>(parts()->Open(path)));
    std::string boxes;
    for (std::size_t at = info.find(", box "); at != std::string::npos; at = info.find(", box ", at + 1)) {
        const std::size_t end = info.find(')', info.find(") - (", at) + 5);
        boxes += info.substr(at + 6, end + 1 - (at + 6)) + ";";
    }
    nxhost::resetSession();
    return boxes;
}

TEST_F(HostTest, SavingThroughALinkWritesItsTargetAndKeepsTheMode) {
    ScratchDir scratch;
    fs::create_directory(scratch.file("store"));
    const std::string real = scratch.file("store/real.prt");
    nxhost::createEmptyPartFile(real, 1);
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("store/real.prt", scratch.file("relative.prt"));
    fs::create_symlink(scratch.file("relative.prt"), scratch.file("chained.prt"));

    double size = 10;
    for (const char* link : {"relative.prt", "chained.prt"}) {
        Part& part = openPart(scratch.file(link));
        nxhost::createBlock(part, Point3d(0, 0, 0), size, size, size);
        part.Save();
        EXPECT_TRUE(fs::is_symlink(scratch.file(link))) << link << " is still a link";
        EXPECT_EQ(modeOf(real), 0640u) << link;
        parts()->Close(&part);
        size += 10;
    }
    EXPECT_EQ(fs::read_symlink(scratch.file("relative.prt")), "store/real.prt");
    EXPECT_EQ(bodiesIn(real), "(0, 0, 0) - (10, 10, 10);(0, 0, 0) - (20, 20, 20);") << "both saves reached the target";
    EXPECT_EQ(entriesOf(scratch.path()), (std::vector<std::string>{"chained.prt", "relative.prt", "store"}));
    EXPECT_EQ(entriesOf(scratch.file("store")), std::vector<std::string>{"real.prt"}) << "no temporary file is left";
}

TEST_F(HostTest, AFailedSaveLeavesTheOldFileWhole) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path, Part& part)> spoil;
        std::function<void(Part& part)> save;
        std::string reason;
    };
    const auto save = [](Part& part) { part.Save(); };
    const std::vector<Case> cases = {
        // Checked by the mode bits: the tests run as root, who could write anyway.
        {"read-only file", [](const std::string& path, Part&) { ::chmod(path.c_str(), 0444); }, save, "the file is read-only"},
        {"read-only for its owner", [](const std::string& path, Part&) { ::chmod(path.c_str(), 0466); }, save,
         "the file is read-only"},
        {"save onto a folder", [](const std::string& path, Part&) { fs::create_directory(path + ".d"); },
         [](Part& part) {
             const std::string refusal = saveAsRefusal(part, part.FullPath().str() + ".d");
             if (!refusal.empty()) throw NXException(1, refusal);
         },
         "it is a folder, not a part file"},
    };
    for (const Case& test : cases) {
        ScratchDir scratch;
        const std::string path = scratch.file("part.prt");
        nxhost::createEmptyPartFile(path, 1);
        Part& part = openPart(path);
        nxhost::createBlock(part, Point3d(0, 0, 0), 10, 10, 10);
        test.spoil(path, part);
        const std::string before = readFile(path);
        const mode_t mode = modeOf(path);
        const std::string refusal = hostRefusalOf([&] { test.save(part); });
        EXPECT_EQ(refusal.rfind("Cannot save part " + path, 0), 0u) << test.what << ": " << refusal;
        EXPECT_NE(refusal.find(test.reason), std::string::npos) << test.what << ": " << refusal;
        EXPECT_EQ(readFile(path), before) << test.what;
        EXPECT_EQ(modeOf(path), mode) << test.what;
        const std::vector<std::string> entries = entriesOf(scratch.path());
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const std::string& name) { return name.rfind(".", 0) == 0; }),
                  0)
            << test.what << ": a temporary file was left";
        nxhost::resetSession();
    }
}

TEST_F(HostTest, ANewPartReplacesAnExistingFileOnlyWhenAsked) {
    ScratchDir scratch;
    const std::string path = scratch.file("kept.prt");
    nxhost::createEmptyPartFile(path, 1);
    Part& part = openPart(path);
    nxhost::createBlock(part, Point3d(0, 0, 0), 10, 10, 10);
    part.Save();
    parts()->Close(&part);
    const std::string saved = readFile(path);
    fs::create_symlink(scratch.file("nothing.prt"), scratch.file("dangling.prt"));

    for (const std::string& existing : {path, scratch.file("dangling.prt")}) {
        EXPECT_EQ(hostRefusalOf([&] { nxhost::createEmptyPartFile(existing, 2); }),
                  "Cannot create part " + existing + ": a file of that name exists already");
    }
    EXPECT_EQ(readFile(path), saved);
    EXPECT_FALSE(fs::exists(scratch.file("nothing.prt")));

    nxhost::createEmptyPartFile(path, 2, true);
    EXPECT_EQ(bodiesIn(path), "");
    EXPECT_NE(readFile(path).find("\"units\": \"inches\""), std::string::npos);
}

// Another session's load, as readPartFile makes it in this process: the file's lock is held here.
TEST_F(HostTest, APartHeldByOneSessionIsReadOnlyInAnother) {
    ScratchDir scratch;
    const std::string path = scratch.file("held.prt");
    nxhost::createEmptyPartFile(path, 1);
    Part& held = openPart(path);
    const std::string before = readFile(path);

    std::unique_ptr<Part> other = nxhost::readPartFile(path);
    EXPECT_TRUE(other->FileLock().isReadOnly());
    nxhost::createBlock(*other, Point3d(0, 0, 0), 20, 20, 20);
    EXPECT_EQ(hostRefusalOf([&] { other->Save(); }),
              "Cannot save part " + path + ": it was opened read-only, because another session has it open");
    EXPECT_EQ(saveAsRefusal(*other, path), "Cannot save part " + path + ": another session has the part open");
    EXPECT_EQ(readFile(path), before) << "the held file is as it was";

    // A copy under a new name belongs to the session that wrote it.
    const std::string copy = scratch.file("copy.prt");
    delete other->SaveAs(copy);
    EXPECT_FALSE(other->FileLock().isReadOnly());
    EXPECT_NE(readFile(copy).find("\"brep\""), std::string::npos);
    EXPECT_TRUE(nxhost::readPartFile(copy)->FileLock().isReadOnly()) << "the copy is held by the session that saved it";
    other.reset();
    EXPECT_FALSE(nxhost::readPartFile(copy)->FileLock().isReadOnly()) << "closing a part lets go of its file";

    nxhost::createBlock(held, Point3d(0, 0, 0), 10, 10, 10);
    held.Save();
    EXPECT_EQ(bodiesIn(path), "(0, 0, 0) - (10, 10, 10);") << "the session that holds the part saves it";
}

// One end of a pipe each for the parent and its children, closed with the test.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        for (int end : ends)
            if (end >= 0) ::close(end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void send() const { EXPECT_EQ(::write(ends[1], "x", 1), 1); }
    bool receive() const {
        char byte = 0;
        return ::read(ends[0], &byte, 1) == 1;
    }
};

// A session of its own in a child process: loads the part, says so, waits for the word, adds a
// cube of the size and saves. The exit code says whether the save was done; a refusal is written
// to the file for the parent to read.
int saveInChild(const std::string& path, double size, const Pipe& loaded, const Pipe& go, const std::string& refusalFile) {
    try {
        auto* part = dynamic_cast<Part*>(parts()->Open(path));
        loaded.send();
        if (!go.receive()) return 3;
        nxhost::createBlock(*part, Point3d(0, 0, 0), size, size, size);
        part->Save();
        return 0;
    } catch (const std::exception& e) {
        nxhost::testing::writeFile(refusalFile, e.what());
        return 1;
    }
}

// Two processes load one part, then both save at the same moment: the one that loaded first holds
// the part, so the file holds its whole result and the other save is refused.
TEST_F(HostTest, TwoSessionsSavingOnePartAtOnceLeaveOneWholeResult) {
    ScratchDir scratch;
    const std::string path = scratch.file("shared.prt");
    nxhost::createEmptyPartFile(path, 1);
    Pipe loaded;
    Pipe go;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            ::_exit(saveInChild(path, 10.0 * (child + 1), loaded, go, scratch.file("refusal" + std::to_string(child))));
        children.push_back(pid);
        // The first child has the part loaded before the second starts, so it is the one that holds it.
        ASSERT_TRUE(loaded.receive());
    }
    go.send();
    go.send();
    std::vector<int> codes;
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(readFile(scratch.file("refusal1")),
              "Cannot save part " + path + ": it was opened read-only, because another session has it open");
    EXPECT_EQ(bodiesIn(path), "(0, 0, 0) - (10, 10, 10);") << "the first session's whole result";
    EXPECT_EQ(entriesOf(scratch.path()), (std::vector<std::string>{"refusal1", "shared.prt"}));
}

}  // namespace
