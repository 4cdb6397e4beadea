// The 3D text's settings file as users and their editors leave it: saved with a byte-order mark it
// reads as without one; there but unreadable, it is named with the system's reason, not as missing.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "ModelSamples.hxx"
#include "ModellingTest.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ScriptedUser.hxx"

namespace {

using zentrik::testing::ModellingTest;
using Texts = std::vector<std::string>;

constexpr const char* kButton = "ZENTRIK_3DTEXT_BTN";
constexpr const char* kSettings = "configurations/3dTextSettings.dat";

class TextSettingsFile : public ModellingTest {
protected:
    void SetUp() override {
        ModellingTest::SetUp();
        zentrik::tools::addPlate(part());
    }

    void pressAndExpectUnreadable(const std::string& why) {
        nxhost::user().close();
        press(kButton);
        ASSERT_FALSE(messages().empty()) << transcript();
        EXPECT_EQ(messages()[0], "配置文件打开失败，请联系Zentrik管理员!") << transcript();
        for (const std::string& message : messages()) EXPECT_EQ(message.find("没有找到"), std::string::npos) << message;
        const std::vector<nxhost::HostEvent> refused = nxhost::eventsOf(nxhost::EventKind::FileRefused);
        ASSERT_EQ(refused.size(), 1u) << transcript();
        EXPECT_EQ(refused[0].title, install().path(kSettings));
        EXPECT_EQ(refused[0].text, why);
    }
};

TEST_F(TextSettingsFile, AByteOrderMarkIsNoPartOfTheFirstLine) {
    install().write(kSettings, "\xEF\xBB\xBF# texts\nA,B\n5\n宋体\n0.5\n");
    nxhost::user().add({"show", {"stringText"}}).close();
    press(kButton);
    EXPECT_TRUE(messages().empty()) << transcript();
    EXPECT_EQ(lastLookAt("stringText").properties.at("ListItems"), (Texts{"A", "B"})) << transcript();
}

// A settings file that is there but cannot be read is named with the system's reason; the reader
// says it did not open, and no message calls it missing.
TEST_F(TextSettingsFile, ALinkToItselfIsNotCalledMissing) {
    install().remove(kSettings);
    std::filesystem::create_symlink("3dTextSettings.dat", install().path(kSettings));
    pressAndExpectUnreadable("cannot be read (Too many levels of symbolic links)");
}

TEST_F(TextSettingsFile, AFileWithoutReadPermissionIsNotCalledMissing) {
    nxhost::injectFault("readInstallFile", nxhost::FaultKind::ErrorStatus, EACCES);
    pressAndExpectUnreadable("cannot be read (Permission denied)");
}

}  // namespace
