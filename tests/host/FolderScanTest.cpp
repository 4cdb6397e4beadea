// Folder scans of the procedural interface: part files matched without regard to letter case,
// named by their full specification in name order, folders left out; one scan at a time, and a
// call outside UF_initialize or on a folder that cannot be read refused with a negative status.
#include <filesystem>
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "nxhost/Faults.hxx"
#include "TestGeometry.hxx"
#include "uf/uf.h"
#include "uf/uf_cfi.h"

namespace {

using nxhost::testing::HostTest;
using nxhost::testing::ScratchDir;
using nxhost::testing::writeFile;
using Texts = std::vector<std::string>;

class FolderScan : public HostTest {};

// The specifications a whole scan gives, ended again.
Texts scanAll(const std::string& folder, int ftype, const char* pattern) {
    Texts names;
    EXPECT_GE(uc4508(folder.c_str(), UF_CFI_SCAN_FILES, ftype, pattern), 0);
    std::vector<char> name(MAX_FSPEC_BUFSIZE);
    while (uc4518() == 0) {
        EXPECT_EQ(uc4519(name.data()), 0);
        names.emplace_back(name.data());
    }
    EXPECT_EQ(uc4548(), 0);
    return names;
}

TEST_F(FolderScan, PartFilesInNameOrderLetterCaseIgnored) {
    ScratchDir scratch;
    for (const char* file : {"b.prt", "A.PRT", "c.Prt", "notes.txt", "prt", "d.prt.bak"}) writeFile(scratch.file(file), "x");
    std::filesystem::create_directories(scratch.file("alpha.prt"));
    writeFile(scratch.file("alpha.prt/inner.prt"), "x");
    nxhost::testing::UfSession uf;

    const Texts expected = {scratch.file("A.PRT"), scratch.file("b.prt"), scratch.file("c.Prt")};
    EXPECT_EQ(scanAll(scratch.path(), UF_CFI_ANY_FILE_TYPE, "*.prt"), expected);
    EXPECT_EQ(scanAll(scratch.path() + "/", UF_CFI_ANY_FILE_TYPE, "*.PRT"), expected) << "a closing separator is dropped";
    EXPECT_EQ(scanAll(scratch.path(), UF_CFI_PART_FILE_TYPE, "*"), expected);
    EXPECT_EQ(scanAll(scratch.path(), UF_CFI_ANY_FILE_TYPE, "*.txt"), Texts{scratch.file("notes.txt")});
    EXPECT_TRUE(scanAll(scratch.path(), UF_CFI_ANY_FILE_TYPE, "*.dwg").empty());
}

TEST_F(FolderScan, RefusalsAndOneScanAtATime) {
    ScratchDir scratch;
    writeFile(scratch.file("a.prt"), "x");
    std::vector<char> name(MAX_FSPEC_BUFSIZE);
    EXPECT_EQ(uc4508(scratch.path().c_str(), UF_CFI_SCAN_FILES, UF_CFI_ANY_FILE_TYPE, "*.prt"), -UF_err_program_not_initialized);

    nxhost::testing::UfSession uf;
    EXPECT_EQ(uc4508(scratch.file("missing").c_str(), UF_CFI_SCAN_FILES, UF_CFI_ANY_FILE_TYPE, "*.prt"), -UF_CFI_err_bad_folder);
    EXPECT_EQ(uc4508(scratch.path().c_str(), 0, UF_CFI_ANY_FILE_TYPE, "*.prt"), -UF_CFI_err_bad_scan_flags);
    EXPECT_EQ(uc4518(), -UF_CFI_err_no_scan);
    EXPECT_EQ(uc4548(), UF_CFI_err_no_scan);

    ASSERT_GE(uc4508(scratch.path().c_str(), UF_CFI_SCAN_FILES, UF_CFI_ANY_FILE_TYPE, "*.prt"), 0);
    EXPECT_EQ(uc4519(name.data()), UF_CFI_err_no_scan) << "no entry is current before the first step";
    EXPECT_EQ(uc4508(scratch.path().c_str(), UF_CFI_SCAN_FILES, UF_CFI_ANY_FILE_TYPE, "*.prt"), -UF_CFI_err_scan_open);
    EXPECT_EQ(uc4518(), 0);
    EXPECT_EQ(uc4518(), 1);
    EXPECT_EQ(uc4518(), 1) << "the end stays the end";
    EXPECT_EQ(uc4548(), 0);
}

// A scan that fails however it fails says so by a negative answer: a positive one would read as
// an open scan, or as the end of the folder.
TEST_F(FolderScan, AFailingScanAnswersNegatively) {
    ScratchDir scratch;
    writeFile(scratch.file("a.prt"), "x");
    nxhost::testing::UfSession uf;
    allowHostErrors();  // each failure is a host error naming the call
    for (const nxhost::FaultKind kind : {nxhost::FaultKind::HostException, nxhost::FaultKind::StandardException,
                                         nxhost::FaultKind::NonStandardException}) {
        nxhost::injectFault("uc4508", kind, 7);
        EXPECT_LT(uc4508(scratch.path().c_str(), UF_CFI_SCAN_FILES, UF_CFI_ANY_FILE_TYPE, "*.prt"), 0);
        ASSERT_GE(uc4508(scratch.path().c_str(), UF_CFI_SCAN_FILES, UF_CFI_ANY_FILE_TYPE, "*.prt"), 0) << "nothing was left open";
        nxhost::injectFault("uc4518", kind, 7);
        EXPECT_LT(uc4518(), 0);
        EXPECT_EQ(uc4548(), 0);
    }
    nxhost::clearFaults();
}

}  // namespace
