// The CAM toolkit's entry: the install-folder check, the CAM session start, dispatch and the
// handlers around a command.
#include <dlfcn.h>

#include <cstdlib>
#include <functional>

#include "CamPluginTest.hxx"
#include "DialogDirs.hxx"
#include "nxhost/CamSession.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostSession.hxx"
#include "uf/uf.h"

namespace {

using camtest::CamPluginTest;
using nxhost::EventKind;
using nxhost::FaultKind;
using Messages = std::vector<std::string>;

// kInstallMessage is the one message expected when zentrikToolKits_Dir is unset, empty or cannot
// be translated, and kCamStartMessage the one expected when the CAM session cannot be asked about
// or started. Both are compared exactly, so a change to the toolkit's wording must be made here
// too.
constexpr const char* kInstallMessage = "请设置环境变量zentrikToolKits_Dir指向本插件目录";
constexpr const char* kCamStartMessage = "ZentrikNX加工工具包CAM初始化错误";
// The entry checks below all press this one button; they only look at what happens before and
// around the dialog, so any row of kRows would serve.
constexpr const char* kPreferencesButton = "ZENTRIK_CAMPREFERENCES_BTN";

class CamEntryTest : public CamPluginTest {
protected:
    // Collects the title of every DialogCreated event recorded in the session, in order. An empty
    // result means no dialog was even created. The events are not cleared between presses in one
    // session, so two presses give two titles.
    static std::vector<std::string> createdDialogs() {
        std::vector<std::string> layouts;
        for (const nxhost::HostEvent& event : nxhost::eventsOf(EventKind::DialogCreated)) layouts.push_back(event.title);
        return layouts;
    }
};

// The rows of the dispatch table, with the dialog each opens.
struct Row {
    const char* button;
    const char* layout;
};
// Each row pairs a button name with the layout file its dialog must be created from. Three tests
// loop over this table, so a new command needs only a row here to be covered. The mould row's
// layout uses a different file prefix from the others.
const Row kRows[] = {
    {"ZENTRIK_CREATEPROGRAMGROUP_BTN", "zentrikCamToolKits_createProgramGroup.dlx"},
    {"ZENTRIK_RENAMEPATH_BTN", "zentrikCamToolKits_renamePath.dlx"},
    {"ZENTRIK_CAMPREFERENCES_BTN", "zentrikCamToolKits_preferences.dlx"},
    {"ZENTRIK_EDITTOOLCHANGE_BTN", "zentrikCamToolKits_editToolChange.dlx"},
    {"ZENTRIK_MOLDCAM_BTN", "zentrikToolKits_moldCAM.dlx"},
};

// Each case takes the install folder away in a different way. The check must run before the CAM
// session starts, so the session stays unstarted and no dialog is created.
TEST_F(CamEntryTest, InstallFolderVariableIsCheckedBeforeTheCamSession) {
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"unset", [] { ::unsetenv("zentrikToolKits_Dir"); }},
        {"empty", [] { ::setenv("zentrikToolKits_Dir", "", 1); }},
        {"status", [] { nxhost::injectFault("UF_translate_variable", FaultKind::ErrorStatus, 3); }},
    };
    // resetSession at the top of each case clears the events and injected failures of the previous
    // case, so every case starts from a fresh sample part.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        openSamplePart();
        enterManufacturing();
        // The install root is saved before arrange changes the variable and is restored only after
        // the press, because the entry reads the variable during the press. Later cases and tests
        // then find the folder again.
        const std::string saved = install().root();
        c.arrange();
        press(kPreferencesButton);
        ::setenv("zentrikToolKits_Dir", saved.c_str(), 1);
        EXPECT_EQ(messages(), Messages{kInstallMessage});
        EXPECT_FALSE(nxhost::camSessionStarted());
        EXPECT_TRUE(createdDialogs().empty());
        expectUfBalanced();
    }
}

// Outside manufacturing the entry does not query the CAM session at all. If
// UF_CAM_is_session_initialized were called, its injected failure would produce the start message,
// so an empty message list proves the query is skipped. The dialog still opens.
TEST_F(CamEntryTest, ModellingStartsNoCamSessionButTheDialogStillOpens) {
    openSamplePart();
    nxhost::injectFault("UF_CAM_is_session_initialized", FaultKind::ErrorStatus, 7);
    // The queued cancel closes the dialog once it is shown, which lets press return.
    nxhost::user().cancel();
    press(kPreferencesButton);
    EXPECT_FALSE(nxhost::camSessionStarted());
    EXPECT_TRUE(messages().empty()) << "the CAM session is not even asked about outside manufacturing";
    EXPECT_EQ(createdDialogs(), Messages{"zentrikCamToolKits_preferences.dlx"});
}

// The first press in manufacturing starts the session and then runs the command.
TEST_F(CamEntryTest, ManufacturingStartsTheCamSessionOnceThenRunsTheCommand) {
    openSamplePart();
    enterManufacturing();
    nxhost::user().cancel();
    press(kPreferencesButton);
    EXPECT_TRUE(nxhost::camSessionStarted());
    EXPECT_EQ(createdDialogs(), Messages{"zentrikCamToolKits_preferences.dlx"});

    // A later press finds the session started and does not start it again: a failing start would
    // otherwise be reported.
    nxhost::injectFault("UF_CAM_init_session", FaultKind::ErrorStatus, 9);
    nxhost::user().cancel();
    press(kPreferencesButton);
    EXPECT_TRUE(messages().empty());
    // Two created dialogs, one per press, since the recorded events are not cleared between the
    // presses.
    EXPECT_EQ(createdDialogs().size(), 2u);
}

// A new part with no CAM setup still gets its session started, so the entry does not require a
// setup.
TEST_F(CamEntryTest, ManufacturingWithoutAnyCamSetupStillStartsTheSession) {
    openNewPart();
    enterManufacturing();
    nxhost::user().cancel();
    press(kPreferencesButton);
    EXPECT_TRUE(nxhost::camSessionStarted());
    EXPECT_EQ(createdDialogs().size(), 1u);
}

// A failure in either call stops the command with exactly one kCamStartMessage. No session is
// started and no dialog is created, and expectUfBalanced must still pass on this early exit.
TEST_F(CamEntryTest, ASessionThatCannotBeAskedOrStartedStopsTheCallWithOneMessage) {
    for (const char* call : {"UF_CAM_is_session_initialized", "UF_CAM_init_session"}) {
        SCOPED_TRACE(call);
        nxhost::resetSession();
        openSamplePart();
        enterManufacturing();
        nxhost::injectFault(call, FaultKind::ErrorStatus, 1101);
        press(kPreferencesButton);
        EXPECT_EQ(messages(), Messages{kCamStartMessage});
        EXPECT_FALSE(nxhost::camSessionStarted());
        EXPECT_TRUE(createdDialogs().empty());
        expectUfBalanced();
    }
}

// When the current application module cannot be asked, the call ends without any message or box,
// unlike the session failures above. Nothing is started and no dialog opens.
TEST_F(CamEntryTest, AModuleThatCannotBeToldEndsTheCallSilently) {
    openSamplePart();
    enterManufacturing();
    nxhost::injectFault("UF_ask_application_module", FaultKind::ErrorStatus, 1005);
    press(kPreferencesButton);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(nxhost::camSessionStarted());
    EXPECT_TRUE(createdDialogs().empty());
    expectUfBalanced();
}

// Every row's dialog is created from its own layout, shown once and closed by the queued Cancel.
// The shown event's text must be exactly the listed names in that order. transcript is streamed on
// failure to show what the session recorded.
TEST_F(CamEntryTest, EachRowOpensItsDialogWithEveryBlockFound) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.button);
        nxhost::resetSession();
        openSampleInManufacturing();
        // Every row runs against the same preferences: master name PROGRAM and pattern 01~99.
        writePreferences("PROGRAM", "01~99");
        nxhost::user().cancel();
        press(row.button);
        EXPECT_EQ(createdDialogs(), Messages{row.layout});
        auto shown = nxhost::eventsOf(EventKind::DialogShown);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "apply,ok,update,initialize,dialogShown");
        auto closed = nxhost::eventsOf(EventKind::DialogClosed);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(closed[0].text, "Cancel");
        EXPECT_TRUE(boxes().empty()) << transcript();
        EXPECT_TRUE(messages().empty()) << transcript();
    }
}

// Dispatch compares button names byte for byte. Other libraries' names, lower case, leading or
// trailing blanks, the empty name and a prefix of a real name all do nothing: no dialog, message,
// box or non-modal window.
TEST_F(CamEntryTest, NamesAreComparedExactly) {
    openSampleInManufacturing();
    // Other libraries' names, case and blanks.
    for (const char* button : {"ZENTRIK_TOOLKITS_CONFIG", "ABOUTTOOLKITS", "DMT_FIT_BTN", "zentrik_campreferences_btn",
                               "ZENTRIK_CAMPREFERENCES_BTN ", "", "zentrik_renamepath_btn", " ZENTRIK_EDITTOOLCHANGE_BTN",
                               "ZENTRIK_MOLDCAM"}) {
        SCOPED_TRACE(button);
        press(button);
        EXPECT_TRUE(createdDialogs().empty());
        EXPECT_TRUE(messages().empty());
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(nxhost::eventsOf(EventKind::NonModalWindow).empty());
        expectUfBalanced();
    }
}

// An exception escaping dialog creation is caught by the entry and shown in exactly one box with
// code 0. A host exception is shown under NXException with its text, and a standard exception
// under Exception with its text. Anything else is shown as Exception with "Unknown Exception.".
// The check is run for every row of kRows.
TEST_F(CamEntryTest, EscapingFailuresAreShownByTheEntry) {
    const struct {
        FaultKind kind;
        const char* title;
        const char* text;
    } cases[] = {
        {FaultKind::HostException, "NXException", "injected fault in UI::CreateDialog"},
        {FaultKind::StandardException, "Exception", "injected fault in UI::CreateDialog"},
        {FaultKind::NonStandardException, "Exception", "Unknown Exception."},
    };
    for (const Row& row : kRows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(row.button) + " " + c.text);
            nxhost::resetSession();
            openSampleInManufacturing();
            nxhost::injectFault("UI::CreateDialog", c.kind);
            press(row.button);
            auto shown = boxes();
            ASSERT_EQ(shown.size(), 1u) << transcript();
            EXPECT_EQ(shown[0].title, c.title);
            EXPECT_EQ(shown[0].text, c.text);
            EXPECT_EQ(shown[0].code, 0);
            expectUfBalanced();
        }
    }
}

// With the shipped layouts hidden, creating each row's dialog fails. The host's own text, naming
// the missing layout file, is shown in an NXException box, and no dialog is shown.
TEST_F(CamEntryTest, MissingLayoutFileIsReportedWithTheHostsText) {
    openSampleInManufacturing();
    // dirs is declared before the loop, so the layouts stay hidden for every row.
    nxhost::testing::DialogDirs dirs;
    dirs.hideShippedLayouts();
    for (const Row& row : kRows) {
        nxhost::resetSession();
        openSampleInManufacturing();
        press(row.button);
        auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, "NXException");
        EXPECT_EQ(shown[0].text, std::string("Cannot find the dialog layout file ") + row.layout);
        EXPECT_TRUE(nxhost::eventsOf(EventKind::DialogShown).empty());
    }
}

// Loads the built plugin directly. It must export ufusr and ufusr_ask_unload, the latter returning
// 1, and must not export ufusr_cleanup.
TEST_F(CamEntryTest, ExportsTheEntryAndUnloadButNoCleanup) {
    void* handle = ::dlopen(nxhost::pluginPath(library()).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    EXPECT_NE(::dlsym(handle, "ufusr"), nullptr);
    auto askUnload = reinterpret_cast<int (*)()>(::dlsym(handle, "ufusr_ask_unload"));
    ASSERT_NE(askUnload, nullptr);
    EXPECT_EQ(askUnload(), 1);
    EXPECT_EQ(::dlsym(handle, "ufusr_cleanup"), nullptr);
    ::dlclose(handle);
}

}  // namespace
