// Parts through the procedural interface: asked by name whatever the path's spelling, opened as
// display and work part with a load status to free, saved (a failed save is reported and leaves the
// part loaded with its changes), closed (a part with unsaved changes only when told to drop them).
#include <filesystem>
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NewPartFile.hxx"
#include "TestGeometry.hxx"
#include "nxhost/Faults.hxx"
#include "uf/uf.h"
#include "uf/uf_cfi.h"
#include "uf/uf_part.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::ScratchDir;

// Each test gets a fresh scratch folder holding two part files, a.prt and b.prt, written by
// writeNewPart with an empty callback, so nothing is added to them beyond what writeNewPart itself
// writes; the UF tests open, save and close these files through the procedural calls.
class UfPartFiles : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        nxhost::testing::writeNewPart(scratch_.file("a.prt"), 1, [](Part&) {});
        nxhost::testing::writeNewPart(scratch_.file("b.prt"), 1, [](Part&) {});
    }
    std::string file(const std::string& name) const { return scratch_.file(name); }
    // a.prt opened as display part, with its load status freed.
    tag_t openA() const {
        tag_t part = NULL_TAG;
        UF_PART_load_status_t status{};
        EXPECT_EQ(UF_PART_open(file("a.prt").c_str(), &part, &status), 0);
        EXPECT_EQ(UF_PART_free_load_status(&status), 0);
        EXPECT_NE(part, NULL_TAG);
        return part;
    }

    ScratchDir scratch_;
};

// UF_PART_ask_part_name fills a caller-owned buffer of MAX_FSPEC_BUFSIZE chars; the string is
// taken up to its first null, which the test below shows is the full path as opened.
std::string partName(tag_t part) {
    std::vector<char> name(MAX_FSPEC_BUFSIZE);
    EXPECT_EQ(UF_PART_ask_part_name(part, name.data()), 0);
    return name.data();
}

TEST_F(UfPartFiles, OpenDisplaysThePartAndAnyPathSpellingFindsIt) {
    nxhost::testing::UfSession uf;
    EXPECT_EQ(UF_PART_is_loaded(file("a.prt").c_str()), UF_PART_NOT_LOADED);
    tag_t part = NULL_TAG;
    UF_PART_load_status_t status{};
    ASSERT_EQ(UF_PART_open(file("a.prt").c_str(), &part, &status), 0);
    EXPECT_FALSE(status.failed);
    EXPECT_EQ(UF_PART_free_load_status(&status), 0);
    ASSERT_NE(part, NULL_TAG);
    EXPECT_EQ(UF_PART_ask_display_part(), part);
    EXPECT_EQ(partName(part), file("a.prt"));

    // No folder x is ever made in the scratch folder, so finding a.prt under this spelling cannot
    // rest on walking real folders; the "." and "x/.." pieces must reduce to the same name.
    const std::string otherSpelling = scratch_.path() + "/./x/../a.prt";
    EXPECT_EQ(UF_PART_is_loaded(otherSpelling.c_str()), UF_PART_FULLY_LOADED);
    EXPECT_EQ(UF_PART_ask_part_tag(otherSpelling.c_str()), part);
    // b.prt exists on disk but has not been opened, so it has no tag.
    EXPECT_EQ(UF_PART_ask_part_tag(file("b.prt").c_str()), NULL_TAG);

    tag_t second = NULL_TAG;
    ASSERT_EQ(UF_PART_open(file("b.prt").c_str(), &second, &status), 0);
    UF_PART_free_load_status(&status);
    // Opening a second part makes it the display part in place of the first.
    EXPECT_EQ(UF_PART_ask_display_part(), second);
    EXPECT_EQ(UF_PART_set_display_part(part), 0);
    EXPECT_EQ(Session::GetSession()->Parts()->Work()->Tag(), part) << "the display part is the work part";
}

TEST_F(UfPartFiles, AFileThatIsNotThereIsReportedAndTheDisplayStays) {
    nxhost::testing::UfSession uf;
    const tag_t shown = openA();
    UF_PART_load_status_t status{};

    // The tag starts at a non-null value to show that a failed open writes NULL_TAG, not that it
    // leaves the argument untouched.
    tag_t part = 99;
    EXPECT_EQ(UF_PART_open(file("missing.prt").c_str(), &part, &status), UF_PART_err_file_not_found);
    EXPECT_EQ(part, NULL_TAG);
    // ASSERT, not EXPECT, so that file_names[0] and statuses[0] are read only when the status has
    // exactly one entry.
    ASSERT_TRUE(status.failed);
    ASSERT_EQ(status.n_parts, 1);
    EXPECT_EQ(std::string(status.file_names[0]), file("missing.prt"));
    EXPECT_EQ(status.statuses[0], UF_PART_err_file_not_found);
    EXPECT_EQ(UF_PART_free_load_status(&status), 0);
    EXPECT_EQ(UF_PART_ask_display_part(), shown);
}

TEST_F(UfPartFiles, SaveWritesTheWorkPartAndAFailedSaveKeepsTheChanges) {
    nxhost::testing::UfSession uf;
    const tag_t part = openA();
    Part* work = Session::GetSession()->Parts()->Work();
    work->SetUserAttribute("客户", -1, "华东", BasePart::UpdateOptionNow);

    const std::string before = readFile(file("a.prt"));
    // The injected fault makes BasePart::Save throw a host exception carrying
    // UF_PART_err_save_failed, which UF_PART_save hands back as its return code; the save at the
    // second UF_PART_save succeeds, so the fault is spent by one save.
    nxhost::injectFault("BasePart::Save", nxhost::FaultKind::HostException, UF_PART_err_save_failed);
    EXPECT_EQ(UF_PART_save(), UF_PART_err_save_failed);
    EXPECT_EQ(readFile(file("a.prt")), before);
    EXPECT_TRUE(work->IsModified());
    // A modified part is not closed when changes are to be kept, and it stays loaded.
    EXPECT_EQ(UF_PART_close(part, UF_PART_CLOSE_PART_ONLY, UF_PART_CLOSE_KEEP_CHANGES), UF_PART_err_part_modified);
    EXPECT_EQ(UF_PART_is_loaded(file("a.prt").c_str()), UF_PART_FULLY_LOADED);

    EXPECT_EQ(UF_PART_save(), 0);
    EXPECT_NE(readFile(file("a.prt")).find("华东"), std::string::npos);
    EXPECT_EQ(UF_PART_close(part, UF_PART_CLOSE_PART_ONLY, UF_PART_CLOSE_KEEP_CHANGES), 0);
    EXPECT_EQ(UF_PART_is_loaded(file("a.prt").c_str()), UF_PART_NOT_LOADED);
    EXPECT_EQ(UF_PART_ask_display_part(), NULL_TAG);
    // After the close there is no work part, and the closed part's tag is no longer valid for a
    // second close.
    EXPECT_EQ(UF_PART_save(), UF_PART_err_no_part) << "no work part is left to save";
    EXPECT_EQ(UF_PART_close(part, UF_PART_CLOSE_PART_ONLY, UF_PART_CLOSE_DROP_CHANGES), UF_err_bad_tag);
}

TEST_F(UfPartFiles, EveryWayASaveFailsIsAFailingStatus) {
    allowHostErrors();
    nxhost::testing::UfSession uf;
    openA();
    Session::GetSession()->Parts()->Work()->SetUserAttribute("客户", -1, "华东", BasePart::UpdateOptionNow);
    const std::string before = readFile(file("a.prt"));
    // Each fault maps to a return code: a host exception's own nonzero code,
    // UF_PART_err_save_failed for a host exception with code 0 or a standard exception, and
    // UF_err_operation_failed for any other thrown type.
    const struct {
        const char* name;
        nxhost::FaultKind kind;
        int code;
        int status;
    } failures[] = {
        {"host exception with a code", nxhost::FaultKind::HostException, 4711, 4711},
        {"host exception without a code", nxhost::FaultKind::HostException, 0, UF_PART_err_save_failed},
        {"standard exception", nxhost::FaultKind::StandardException, 1, UF_PART_err_save_failed},
        {"exception of another type", nxhost::FaultKind::NonStandardException, 1, UF_err_operation_failed},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        // A fresh fault is injected each time, since each one is spent by a single save.
        nxhost::injectFault("BasePart::Save", failure.kind, failure.code);
        EXPECT_EQ(UF_PART_save(), failure.status);
        EXPECT_EQ(readFile(file("a.prt")), before);
        EXPECT_TRUE(Session::GetSession()->Parts()->Work()->IsModified());
    }
}

TEST_F(UfPartFiles, CloseDropsUnsavedChangesOnlyWhenToldTo) {
    nxhost::testing::UfSession uf;
    const tag_t part = openA();
    Session::GetSession()->Parts()->Work()->SetUserAttribute("客户", -1, "华东", BasePart::UpdateOptionNow);
    const std::string before = readFile(file("a.prt"));
    // The scope value 1 is refused as the second argument, and the part stays open so the next
    // close can still act on it.
    EXPECT_EQ(UF_PART_close(part, 1, UF_PART_CLOSE_DROP_CHANGES), UF_err_bad_parameter_number_2);
    EXPECT_EQ(UF_PART_close(part, UF_PART_CLOSE_PART_ONLY, UF_PART_CLOSE_DROP_CHANGES), 0);
    EXPECT_EQ(UF_PART_is_loaded(file("a.prt").c_str()), UF_PART_NOT_LOADED);
    EXPECT_EQ(readFile(file("a.prt")), before);
}

TEST_F(UfPartFiles, AReadOnlyPartFileIsNotSavedOver) {
    nxhost::testing::UfSession uf;
    const tag_t part = openA();
    Session::GetSession()->Parts()->Work()->SetUserAttribute("客户", -1, "华东", BasePart::UpdateOptionNow);
    const std::string before = readFile(file("a.prt"));
    // Without perm_options this replaces all permission bits with read for owner and group only.
    std::filesystem::permissions(file("a.prt"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_NE(UF_PART_save(), 0);
    // Write permission is given back to the owner once the refused save has been checked, so the
    // file is writable again for whatever follows.
    std::filesystem::permissions(file("a.prt"), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(readFile(file("a.prt")), before);
    EXPECT_EQ(UF_PART_ask_part_tag(file("a.prt").c_str()), part) << "still loaded";
    EXPECT_TRUE(Session::GetSession()->Parts()->Work()->IsModified());
}

}  // namespace
