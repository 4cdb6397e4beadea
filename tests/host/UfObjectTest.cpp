#include <cstring>

#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"

namespace {

using nxhost::testing::HostTest;

class UfObjectTest : public HostTest {
protected:
    NXOpen::Part& openPart() {
        const std::string path = scratch_.file("named.prt");
        nxhost::createEmptyPartFile(path, 1);
        auto* parts = NXOpen::Session::GetSession()->Parts();
        auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(path));
        parts->SetDisplay(part);
        return *part;
    }
    nxhost::testing::ScratchDir scratch_;
};

TEST_F(UfObjectTest, AskNameCopiesTheNameOrSaysWhyNot) {
    NXOpen::Part& part = openPart();
    char name[UF_OBJ_NAME_BUFSIZE] = "untouched";

    EXPECT_EQ(UF_OBJ_ask_name(part.Tag(), name), UF_OBJ_err_no_name);
    EXPECT_STREQ(name, "untouched");

    part.SetName("外壳");
    ASSERT_EQ(UF_OBJ_ask_name(part.Tag(), name), 0);
    EXPECT_STREQ(name, "外壳");

    // Names of objects outside CAM may be longer than the buffer: refused, never cut or overrun.
    part.SetName(std::string(UF_OBJ_NAME_LEN + 1, 'N'));
    std::strcpy(name, "untouched");
    EXPECT_EQ(UF_OBJ_ask_name(part.Tag(), name), UF_OBJ_err_name_too_long);
    EXPECT_STREQ(name, "untouched");

    const tag_t dead = part.Tag();
    NXOpen::Session::GetSession()->Parts()->Close(&part);
    EXPECT_EQ(UF_OBJ_ask_name(dead, name), UF_err_bad_tag);
    EXPECT_EQ(UF_OBJ_ask_name(NULL_TAG, name), UF_err_bad_tag);
    EXPECT_EQ(UF_OBJ_ask_name(dead, nullptr), UF_err_bad_parameter_number_1);
}

TEST_F(UfObjectTest, ObjectManagerFindsLiveTagsAndRefusesOthers) {
    NXOpen::Part& part = openPart();
    EXPECT_EQ(NXOpen::NXObjectManager::Get(part.Tag()), &part);
    const tag_t dead = part.Tag();
    NXOpen::Session::GetSession()->Parts()->Close(&part);
    try {
        NXOpen::NXObjectManager::Get(dead);
        FAIL() << "a dead tag was looked up";
    } catch (const NXOpen::NXException& e) {
        EXPECT_EQ(e.ErrorCode(), UF_err_bad_tag);
    }
    EXPECT_THROW(NXOpen::NXObjectManager::Get(NULL_TAG), NXOpen::NXException);
}

}  // namespace
