// File names are compared as the host's platform compares them, in existence checks as in folder
// scans: a name that differs from a file of the folder only in letter case names that file, so
// nothing new is written beside it.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "HostTest.hxx"
#include "NXOpen/FileNew.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf_cfi.h"

namespace {

namespace fs = std::filesystem;
using nxhost::testing::HostTest;
using nxhost::testing::hostRefusalOf;
using nxhost::testing::ScratchDir;

TEST_F(HostTest, ExistenceChecksIgnoreLetterCase) {
    ScratchDir scratch;
    nxhost::testing::writeFile(scratch.file("housing.prt"), "the user's housing");
    fs::create_symlink(scratch.file("nothing.prt"), scratch.file("gone.prt"));
    fs::create_symlink("loop.prt", scratch.file("loop.prt"));

    struct Case {
        const char* name;
        int missing;  // what UF_CFI_ask_file_exist answers
    };
    const Case cases[] = {
        {"housing.prt", 0},
        {"HOUSING.prt", 0},
        {"Housing.PRT", 0},
        {"housing2.prt", 1},
        {"hous.prt", 1},
        // A link to nothing names no file.
        {"GONE.prt", 1},
        // A link the system will not follow is there all the same: a reader says why it cannot read it.
        {"loop.prt", 0},
    };
    {
        nxhost::testing::UfSession uf;
        for (const Case& c : cases) {
            int missing = -1;
            EXPECT_EQ(UF_CFI_ask_file_exist(scratch.file(c.name).c_str(), &missing), 0) << c.name;
            EXPECT_EQ(missing, c.missing) << c.name;
        }
    }

    // A new part never takes such a name, nor that of a link the user made there.
    for (const char* name : {"HOUSING.prt", "Gone.PRT"}) {
        const std::string path = scratch.file(name);
        EXPECT_EQ(hostRefusalOf([&] { nxhost::createEmptyPartFile(path, 1); }),
                  "Cannot create part " + path + ": a file of that name exists already");
    }
    NXOpen::FileNew* fileNew = NXOpen::Session::GetSession()->Parts()->FileNew();
    fileNew->SetTemplateFileName(NXOpen::FileNew::kPlainMetricTemplate);
    fileNew->SetNewFileName(scratch.file("HOUSING.prt"));
    EXPECT_EQ(hostRefusalOf([&] { fileNew->Commit(); }), "The file " + scratch.file("HOUSING.prt") + " exists already");
    fileNew->Destroy();

    EXPECT_EQ(nxhost::testing::readFile(scratch.file("housing.prt")), "the user's housing");
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator(scratch.path())) entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"gone.prt", "housing.prt", "loop.prt"})) << "nothing was written beside them";
}

}  // namespace
