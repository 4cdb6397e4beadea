// What keeps a part's file and the part in memory together: a new part never takes the path of a
// part already open, a failed Save As leaves the part under its old name, and a file replaced while
// it is being opened is read from the file that is there once it is locked.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/PartSaveStatus.hxx"
#include "NXOpen/Session.hxx"
#include "NewPartFile.hxx"
#include "nxhost/Faults.hxx"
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

bool holdsBox(const Part& part, const std::string& box) {
    return nxhost::describePart(part).find("box " + box) != std::string::npos;
}

// A part file holding one cube of that size at the origin.
void writeCube(const std::string& path, double size) {
    nxhost::testing::writeNewPart(path, 1, [&](Part& part) { nxhost::createBlock(part, Point3d(0, 0, 0), size, size, size); });
}

TEST_F(HostTest, ANewPartNeverTakesThePathOfAPartAlreadyOpen) {
    ScratchDir scratch;
    const std::string path = scratch.file("open.prt");
    writeCube(path, 10);
    const std::string before = readFile(path);
    Part* open = dynamic_cast<Part*>(parts()->Open(path));
    ASSERT_NE(open, nullptr);
    parts()->SetDisplay(open);

    for (const std::string& spelling : {path, scratch.path() + "/./open.prt"}) {
        EXPECT_EQ(hostRefusalOf([&] { parts()->NewDisplay(spelling, BasePart::UnitsMillimeters); }),
                  "A part named " + spelling + " is already open");
    }
    EXPECT_EQ(parts()->ToArray().size(), 1u);
    EXPECT_EQ(parts()->Display(), open);
    open->Save();
    EXPECT_TRUE(holdsBox(*nxhost::readPartFile(path), "(0, 0, 0) - (10, 10, 10)")) << "the open part's file keeps its cube";
    EXPECT_EQ(readFile(path), before);
}

// Save As reports a file it could not write in its status; the part keeps its name, so the next
// Save writes the file it came from.
TEST_F(HostTest, AFailedSaveAsKeepsThePartUnderItsOldName) {
    ScratchDir scratch;
    const std::string path = scratch.file("kept.prt");
    const std::string failed = scratch.file("failed.prt");
    writeCube(path, 10);
    Part* part = dynamic_cast<Part*>(parts()->Open(path));
    ASSERT_NE(part, nullptr);
    nxhost::createBlock(*part, Point3d(50, 0, 0), 5, 5, 5);

    nxhost::injectFault("writePartFile", nxhost::FaultKind::HostException);
    const std::unique_ptr<PartSaveStatus> status(part->SaveAs(failed));
    ASSERT_EQ(status->NumberUnsavedParts(), 1);
    EXPECT_EQ(status->GetPartName(0).str(), failed);
    EXPECT_EQ(part->FullPath().str(), path);
    EXPECT_EQ(parts()->FindObject(path), part);
    EXPECT_EQ(parts()->FindObject(failed), nullptr);

    part->Save();
    EXPECT_FALSE(fs::exists(failed));
    EXPECT_TRUE(holdsBox(*nxhost::readPartFile(path), "(50, 0, 0) - (55, 5, 5)")) << "the Save reached the old file";
}

// Another program renames a new file over the part between the host's open and its lock: the lock
// on the old file would guard nothing, so the file is opened again; a file that keeps being
// replaced is refused.
TEST_F(HostTest, APartReplacedWhileItIsOpenedIsReadFromItsNewFile) {
    ScratchDir scratch;
    const std::string path = scratch.file("part.prt");
    const std::string next = scratch.file("next.prt");
    writeCube(path, 10);
    writeCube(scratch.file("twenty.prt"), 20);
    const auto replace = [&] {
        fs::copy_file(scratch.file("twenty.prt"), next, fs::copy_options::overwrite_existing);
        fs::rename(next, path);
    };

    nxhost::injectAction("readPartFileBytes", replace);
    std::unique_ptr<Part> part = nxhost::readPartFile(path);
    EXPECT_TRUE(holdsBox(*part, "(0, 0, 0) - (20, 20, 20)")) << nxhost::describePart(*part);
    EXPECT_FALSE(part->FileLock().isReadOnly());
    EXPECT_TRUE(nxhost::readPartFile(path)->FileLock().isReadOnly()) << "the lock holds the file at the path";
    part.reset();

    for (int attempt = 0; attempt < 20; ++attempt) nxhost::injectAction("readPartFileBytes", replace);
    EXPECT_EQ(hostRefusalOf([&] { nxhost::readPartFile(path); }),
              "Cannot open part " + path + ": the file keeps being replaced while it is opened");
    nxhost::clearFaults();
}

}  // namespace
