#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf_assem.h"
#include "uf/uf_part.h"

namespace {

using namespace NXOpen;
using nxhost::testing::HostTest;
using nxhost::testing::readFile;
using nxhost::testing::writeFile;

TEST_F(HostTest, PartFilesRoundTripAndKeepTheirUnits) {
    nxhost::testing::ScratchDir scratch;
    const std::string path = scratch.file("inch.prt");
    nxhost::createEmptyPartFile(path, 2);
    const std::string first = readFile(path);

    PartCollection* parts = Session::GetSession()->Parts();
    auto* part = dynamic_cast<Part*>(parts->Open(path));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(parts->Open(path), part) << "an open part is not opened twice";
    EXPECT_EQ(part->Leaf().str(), "inch");
    parts->SetDisplay(part);
    int units = 0;
    EXPECT_EQ(UF_PART_ask_units(UF_ASSEM_ask_work_part(), &units), 0);
    EXPECT_EQ(units, UF_PART_ENGLISH);
    part->Save();
    EXPECT_EQ(readFile(path), first);
}

TEST_F(HostTest, BadPartFilesAreRefusedWithAReason) {
    nxhost::testing::ScratchDir scratch;
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not a part file"},
        {"{\"format\":\"other\"}", "not a part file"},
        {"{\"format\":\"nxhost-part\",\"version\":99,\"units\":\"millimeters\"}", "unsupported part file version"},
        {"{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"cubits\"}", "unknown units"},
        {"{\"format\":\"nxhost-part\",\"version\":1,\"units\":\"inches\",\"sections\":{\"ghosts\":1}}", "unknown section"},
    };
    for (const auto& [content, reason] : cases) {
        writeFile(scratch.file("bad.prt"), content);
        try {
            Session::GetSession()->Parts()->Open(scratch.file("bad.prt"));
            ADD_FAILURE() << content;
        } catch (const NXException& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Session::GetSession()->Parts()->Open(scratch.file("missing.prt")), NXException);
}

TEST_F(HostTest, ClosedPartsTagsDie) {
    nxhost::testing::ScratchDir scratch;
    nxhost::createEmptyPartFile(scratch.file("a.prt"), 1);
    PartCollection* parts = Session::GetSession()->Parts();
    auto* part = dynamic_cast<Part*>(parts->Open(scratch.file("a.prt")));
    parts->SetDisplay(part);
    const tag_t tag = part->Tag();
    parts->Close(part);
    EXPECT_EQ(UF_ASSEM_ask_work_part(), NULL_TAG);
    int units = 0;
    EXPECT_NE(UF_PART_ask_units(tag, &units), 0);
    auto* again = dynamic_cast<Part*>(parts->Open(scratch.file("a.prt")));
    EXPECT_NE(again->Tag(), tag) << "tags are never reused";
}

}  // namespace
