// The CAM preferences dialog pressed through its button: the file written and read back.
#include "CamPluginTest.hxx"
#include "cam/preferences/PreferenceXml.hpp"
#include "nxhost/HostSession.hxx"

namespace {

using camtest::CamPluginTest;
using nxhost::EventKind;

constexpr const char* kButton = "ZENTRIK_CAMPREFERENCES_BTN";

class CamPreferencesDialogTest : public CamPluginTest {
protected:
    // Every test starts with the sample part in manufacturing and the session not yet started, so
    // the press starts it.
    void SetUp() override {
        CamPluginTest::SetUp();
        openSamplePart();
        enterManufacturing();
    }
    // Reads one attribute through the toolkit's own reader and expects that to succeed.
    // "(missing)" comes back if it fails, so a failure shows both as a failed read and as a wrong
    // value.
    std::string attribute(const char* element, const char* name) {
        std::string value = "(missing)";
        EXPECT_TRUE(zentrik::getPreferenceAttribute(preferencesFile(), element, name, value));
        return value;
    }
};

// On OK the values typed into the blocks are written with & < > escaped in the attributes and the
// Chinese text kept as UTF-8. Reading the file back gives the values exactly as entered.
TEST_F(CamPreferencesDialogTest, OkWritesTheFieldsAndTheyReadBack) {
    nxhost::user()
        .set("stringMasterName", "粗加工&<1>")
        .set("stringProgramPostFix", "001~999")
        .set("stringProgramOwner", "张工")
        .ok();
    press(kButton);
    EXPECT_EQ(install().read("configurations/zentrikCamToolKitsPreferences.xml"),
              "<?xml version=\"1.0\" ?>\n<zentrikCamToolKitsPreferences>\n"
              "    <ENBaseSetting stringMasterName=\"粗加工&amp;&lt;1&gt;\" stringProgramPostFix=\"001~999\" />\n"
              "    <ENProgramOrder stringProgramOwner=\"张工\" />\n</zentrikCamToolKitsPreferences>\n");
    EXPECT_EQ(attribute("ENBaseSetting", "stringMasterName"), "粗加工&<1>");
    EXPECT_EQ(attribute("ENBaseSetting", "stringProgramPostFix"), "001~999");
    EXPECT_EQ(attribute("ENProgramOrder", "stringProgramOwner"), "张工");
    auto closed = nxhost::eventsOf(EventKind::DialogClosed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].text, "OK");
}

// The file's values are not loaded into the dialog: OK with no edits writes the layout's defaults,
// PROGRAM and 01~99, over OLD and 0001~9999.
TEST_F(CamPreferencesDialogTest, TheDialogStartsFromItsLayoutNotFromTheFile) {
    writePreferences("OLD", "0001~9999");
    nxhost::user().ok();
    press(kButton);
    EXPECT_EQ(attribute("ENBaseSetting", "stringMasterName"), "PROGRAM");
    EXPECT_EQ(attribute("ENBaseSetting", "stringProgramPostFix"), "01~99");
}

// With the configurations folder removed, the write fails. OK then shows the write-failure message
// and leaves the dialog open, so the queued Cancel is what closes it.
TEST_F(CamPreferencesDialogTest, AFileThatCannotBeWrittenKeepsTheDialogOpen) {
    install().remove("configurations");
    nxhost::user().set("stringMasterName", "ROUGH").ok().cancel();
    press(kButton);
    EXPECT_EQ(messages(), std::vector<std::string>{"写入XML文件失败！"});
    auto closed = nxhost::eventsOf(EventKind::DialogClosed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].text, "Cancel");
}

}  // namespace
