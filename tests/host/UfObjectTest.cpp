/*
 * Checks object names and tag lookup on a part opened from a new empty part file. UF_OBJ_ask_name
 * copies a name only when one is set and it fits. NXObjectManager::Get throws for the tag of a
 * closed part and for NULL_TAG. A name that is not UTF-8 is refused by both Part::SetName and
 * UF_OBJ_set_name with a host error, and the old name is kept.
 */
#include <cstring>

#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"
#include "uf/uf_obj.h"

namespace {

using nxhost::testing::HostTest;

class UfObjectTest : public HostTest {
protected:
    // Writes an empty part file into scratch_, opens it and makes it the display part. The file
    // lasts as long as the fixture.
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
    // The buffer is filled beforehand so each refusal can be seen to leave it untouched.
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

    // The tag is saved before Close so that it can be asked about once it names no live object.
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
    // The exception is caught here, not with EXPECT_THROW, so that its error code can be checked
    // as well.
    try {
        NXOpen::NXObjectManager::Get(dead);
        FAIL() << "a dead tag was looked up";
    } catch (const NXOpen::NXException& e) {
        EXPECT_EQ(e.ErrorCode(), UF_err_bad_tag);
    }
    EXPECT_THROW(NXOpen::NXObjectManager::Get(NULL_TAG), NXOpen::NXException);
}

// A name that is not UTF-8 (GBK bytes, a sequence cut short, a NUL) is refused where it enters the
// host, through either interface, with a host error that shows the bad byte; the object keeps its
// name and the part still saves.
TEST_F(UfObjectTest, NamesThatAreNotUtf8AreRefusedWhereTheyEnter) {
    allowHostErrors();
    NXOpen::Part& part = openPart();
    part.SetName("外壳");
    const struct {
        std::string name;
        const char* shown;
    } cases[] = {
        {"\xBB\xAA\xB6\xAB", "byte 1 is \\xBB"},
        {"Zentrik\xFC", "\"Zentrik\\xFC\" is not UTF-8 (byte 8 is \\xFC)"},
        {std::string("a\0b", 3), "\"a\\x00b\" is not UTF-8 (byte 2 is \\x00)"},
    };
    // Each case must throw from SetName and add exactly one host error containing the shown text,
    // which counts bytes from 1, so in "a\0b" byte 2 is \x00. The same name is then passed to
    // UF_OBJ_set_name, which must answer a parameter-2 error and add a second host error. The case
    // with a NUL skips that second call because c_str() would end the text at the NUL, and the
    // call would then see only "a".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::size_t before = nxhost::eventsOf(nxhost::EventKind::HostError).size();
        EXPECT_THROW(part.SetName(c.name), NXOpen::NXException);
        const std::vector<nxhost::HostEvent> errors = nxhost::eventsOf(nxhost::EventKind::HostError);
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().text.find(c.shown), std::string::npos) << errors.back().text;
        if (c.name.find('\0') == std::string::npos) {
            ASSERT_EQ(UF_initialize(), 0);
            EXPECT_EQ(UF_OBJ_set_name(part.Tag(), c.name.c_str()), UF_err_bad_parameter_number_2);
            EXPECT_EQ(UF_terminate(), 0);
            ASSERT_EQ(nxhost::eventsOf(nxhost::EventKind::HostError).size(), before + 2);
            EXPECT_EQ(nxhost::eventsOf(nxhost::EventKind::HostError).back().text.rfind("UF_OBJ_set_name: the text \"", 0), 0u);
        }
        // After every refused name, the part still has the name it had before.
        EXPECT_EQ(part.Name().str(), "外壳");
    }
    EXPECT_NO_THROW(part.Save());
}

}  // namespace
