/*
 * Presses Draftmate's buttons by name and checks the plugin's entry point around each press. One
 * application object is built per press, and none is alive after unload. Without the
 * zentrikToolKits_Dir variable, the entry shows one message, and a name from the general toolkit
 * opens nothing. Each known button must create exactly one dialog from its layout, register the
 * listed handlers and close on the scripted Cancel with no messages or boxes. Host initialisation
 * calls must stay balanced in the refusal cases.
 */
#include <cstdlib>

#include "HostTest.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/Platform.hxx"

namespace {

class DraftmateEntryTest : public nxhost::testing::PluginTest {
protected:
    DraftmateEntryTest() : PluginTest("Draftmate") {}
};

TEST_F(DraftmateEntryTest, ApplicationObjectLivesFromLoadToUnload) {
    // Counted before the press, so the check is on the one object this press builds, even for an
    // unknown name.
    const int before = nxhost::constructedApplicationObjects();
    press("NO_SUCH_BUTTON");
    EXPECT_EQ(nxhost::constructedApplicationObjects(), before + 1);
    EXPECT_EQ(nxhost::liveApplicationObjects(), 0);
}

TEST_F(DraftmateEntryTest, RefusesOnlyAMissingInstallFolder) {
    const std::string saved = install().root();
    ::unsetenv("zentrikToolKits_Dir");
    // The variable is unset only around this press and restored before any check, so a failing
    // expectation cannot leave it unset for later tests.
    press("DMT_FIT_BTN");
    ::setenv("zentrikToolKits_Dir", saved.c_str(), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"请设置环境变量zentrikToolKits_Dir指向本插件目录"});
    expectUfBalanced();

    // Starts the next press from a fresh session, so the empty checks below see only what that
    // press produced.
    nxhost::resetSession();
    press("ZENTRIK_TOOLKITS_CONFIG");  // a name of the general toolkit does nothing here
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(nxhost::eventsOf(nxhost::EventKind::DialogCreated).empty());
    expectUfBalanced();
}

TEST_F(DraftmateEntryTest, EachButtonRunsItsDialog) {
    const struct {
        const char* button;
        const char* layout;
        const char* handlers;
    } rows[] = {
        {"DMT_DIAMETERSIGNAL_BTN", "DMT_diameterSignDlx.dlx", "apply,ok,update,initialize,dialogShown"},
        // Every preset is written at its press: no Apply, no OK.
        {"DMT_COMMONTOL_BTN", "DMT_commonTolDlx.dlx", "update,initialize,dialogShown"},
        {"DMT_FIT_BTN", "DMT_fitTolerance.dlx", "apply,ok,update,initialize,dialogShown"},
        {"DMT_TOL_BTN", "DMT_ToleranceFrame.dlx", "ok,update,initialize,dialogShown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        nxhost::resetSession();
        // Cancel is scripted before the press, so each dialog closes at once and the test sees
        // only its creation and handlers.
        nxhost::user().cancel();
        press(row.button);
        const auto created = nxhost::eventsOf(nxhost::EventKind::DialogCreated);
        ASSERT_EQ(created.size(), 1u) << transcript();
        EXPECT_EQ(created.front().title, row.layout);
        const auto shown = nxhost::eventsOf(nxhost::EventKind::DialogShown);
        ASSERT_EQ(shown.size(), 1u);
        // The preset dialog registers no apply or ok handler, since each preset is written when
        // pressed.
        EXPECT_EQ(shown.front().text, row.handlers);
        const auto closed = nxhost::eventsOf(nxhost::EventKind::DialogClosed);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(closed.front().text, "Cancel");
        EXPECT_TRUE(messages().empty());
        EXPECT_TRUE(boxes().empty()) << "the layout holds every block the dialog looks up: " << transcript();
    }
}

}  // namespace
