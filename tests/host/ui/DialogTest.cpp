// The dialog system: layouts, blocks and their properties, and the scripted user playing a dialog.
#include <memory>

#include "DialogDirs.hxx"
#include "HostTest.hxx"
#include "nxhost/HostSession.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"

namespace {

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using nxhost::EventKind;
using nxhost::testing::HostTest;

constexpr const char* kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<dialog title="Probe">
  <block id="group0" type="Group" label="Values">
    <block id="name" type="String" label="Name"><property name="Value">first</property></block>
    <block id="hidden" type="String"><property name="Show" value="false"/></block>
    <block id="go" type="Button" label="Go"/>
  </block>
</dialog>
)";

// A command as the plug-ins write them, recording what the host called.
class ProbeCommand {
public:
    explicit ProbeCommand(const char* layout = "probe.dlx") : dialog(UI::GetUI()->CreateDialog(layout)) {
        dialog->AddApplyHandler(make_callback(this, &ProbeCommand::apply));
        dialog->AddOkHandler(make_callback(this, &ProbeCommand::ok));
        dialog->AddUpdateHandler(make_callback(this, &ProbeCommand::update));
        dialog->AddInitializeHandler(make_callback(this, &ProbeCommand::initialize));
    }
    void initialize() { calls.push_back("initialize"); }
    int apply() {
        calls.push_back("apply " + dynamic_cast<StringBlock*>(dialog->TopBlock()->FindBlock("name"))->Value().str());
        return applyResult;
    }
    int ok() {
        calls.push_back("ok");
        return apply();
    }
    int update(UIBlock* block) {
        calls.push_back("update " + block->Name().str());
        return 0;
    }

    std::unique_ptr<BlockDialog> dialog;
    std::vector<std::string> calls;
    int applyResult = 0;
};

class DialogTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        dirs_ = std::make_unique<nxhost::testing::DialogDirs>();
        dirs_->write("probe.dlx", kLayout);
    }
    void TearDown() override {
        dirs_.reset();
        HostTest::TearDown();
    }
    nxhost::testing::DialogDirs& dirs() { return *dirs_; }

private:
    std::unique_ptr<nxhost::testing::DialogDirs> dirs_;
};

TEST_F(DialogTest, ScriptedUserDrivesTheCallbacksInOrder) {
    ProbeCommand command;
    nxhost::user().set("name", "second").press("go").apply().ok();
    EXPECT_EQ(command.dialog->Show(), BlockDialog::DialogResponseOk);
    EXPECT_EQ(command.calls, (std::vector<std::string>{"initialize", "update name", "update go", "apply second", "ok",
                                                       "apply second"}));
}

TEST_F(DialogTest, OkThatFailsKeepsTheDialogOpenAndARunOutScriptCloses) {
    ProbeCommand command;
    command.applyResult = 1;
    nxhost::user().ok();
    EXPECT_EQ(command.dialog->Show(), BlockDialog::DialogResponseClose);
    EXPECT_EQ(nxhost::eventsOf(EventKind::DialogClosed).at(0).text, "Close");
}

TEST_F(DialogTest, ValuesSetByTheCommandDoNotCallUpdate) {
    ProbeCommand command;
    nxhost::user().cancel();
    command.dialog->Show();
    dynamic_cast<StringBlock*>(command.dialog->TopBlock()->FindBlock("name"))->SetValue("quiet");
    EXPECT_EQ(command.calls, std::vector<std::string>{"initialize"});
}

TEST_F(DialogTest, TheUserCannotReachHiddenOrMissingBlocks) {
    allowScriptErrors();
    ProbeCommand command;
    nxhost::user().set("hidden", "x").set("nothere", "x").press("name").set("go", "x").cancel();
    command.dialog->Show();
    EXPECT_EQ(scriptErrors(), (std::vector<std::string>{"set: block hidden is hidden", "set: the dialog has no block nothere",
                                                        "press: block name is not a button", "set: block go takes no value"}));
    EXPECT_EQ(command.calls, std::vector<std::string>{"initialize"});
}

// A user who stops at the first action that cannot be done (as the runner's does): whatever the
// failing action is, the dialog closes as Close with the old value and no OK or Apply is played.
TEST_F(DialogTest, AFailedActionEndsThePlayThereWhenTheUserStopsAtFailures) {
    allowScriptErrors();
    const std::pair<const char*, const char*> cases[] = {
        {"set nothere x\n", "script line 2: set: the dialog has no block nothere"},
        {"set hidden x\n", "script line 2: set: block hidden is hidden"},
        {"press name\n", "script line 2: press: block name is not a button"},
        {"tab name 1\n", "script line 2: tab: "},
    };
    for (const auto& [failing, failure] : cases) {
        SCOPED_TRACE(failing);
        nxhost::resetSession();
        ProbeCommand command;
        nxhost::user().stopAtFirstFailure(true);
        for (nxhost::UserAction& action : nxhost::parseScript(std::string("set name second\n") + failing + "set name third\napply\nok\n"))
            nxhost::user().add(std::move(action));
        EXPECT_EQ(command.dialog->Show(), BlockDialog::DialogResponseClose);
        EXPECT_EQ(command.calls, (std::vector<std::string>{"initialize", "update name"}));
        EXPECT_EQ(dynamic_cast<StringBlock*>(command.dialog->TopBlock()->FindBlock("name"))->Value().str(), "second");
        EXPECT_EQ(nxhost::user().firstFailure().rfind(failure, 0), 0u) << nxhost::user().firstFailure();
        EXPECT_TRUE(nxhost::user().empty());
    }
}

TEST_F(DialogTest, PropertiesAreTypedAndAgreeWithTheBlockAccessors) {
    ProbeCommand command;
    nxhost::user().cancel();
    command.dialog->Show();
    std::unique_ptr<PropertyList> properties(command.dialog->GetBlockProperties("name"));
    EXPECT_EQ(properties->GetString("Value").str(), "first");
    EXPECT_EQ(properties->GetString("Label").str(), "Name");
    properties->SetString("Value", "changed");
    EXPECT_EQ(dynamic_cast<StringBlock*>(command.dialog->TopBlock()->FindBlock("name"))->Value().str(), "changed");
    EXPECT_THROW(properties->GetLogical("Value"), NXException);
    EXPECT_THROW(properties->GetString("NoSuchProperty"), NXException);
    EXPECT_THROW(command.dialog->GetBlockProperties("nothere"), NXException);
    EXPECT_EQ(command.dialog->TopBlock()->FindBlock("go"), command.dialog->TopBlock()->FindBlock("go"));
}

TEST_F(DialogTest, BrokenLayoutsAreRefusedWhenTheDialogIsCreated) {
    const std::pair<const char*, const char*> broken[] = {
        {"<dialog><block id=\"a\" type=\"Nope\"/></dialog>", "unknown type Nope"},
        {"<dialog><block id=\"a\" type=\"Button\"/><block id=\"a\" type=\"Button\"/></dialog>", "used twice"},
        {"<dialog><block id=\"a\" type=\"String\"><property name=\"Colour\" value=\"red\"/></block></dialog>",
         "has no property Colour"},
        {"<dialog><block id=\"a\" type=\"String\"><property name=\"Show\" value=\"maybe\"/></block></dialog>",
         "is not true or false"},
        {"<dialog><block id=\"a\" type=\"Button\"><block id=\"b\" type=\"Button\"/></block></dialog>", "cannot hold blocks"},
        {"<dialog><block id=\"a\" type=\"Button\">", "not readable XML"},
        {"<form/>", "root element is not <dialog>"},
    };
    for (const auto& [content, reason] : broken) {
        SCOPED_TRACE(content);
        dirs().write("broken.dlx", content);
        try {
            delete UI::GetUI()->CreateDialog("broken.dlx");
            ADD_FAILURE() << "the layout was accepted";
        } catch (const NXException& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    for (const char* name : {"../layouts/probe.dlx", "", "no_such.dlx"})
        EXPECT_THROW(UI::GetUI()->CreateDialog(name), NXException) << name;
}

TEST_F(DialogTest, QuestionBoxesTakeTheNextAnswer) {
    allowScriptErrors();
    NXMessageBox* box = UI::GetUI()->NXMessageBox();
    nxhost::user().answer("yes").answer("no").answer("7");
    EXPECT_EQ(box->Show("Q", NXMessageBox::DialogTypeQuestion, "one?"), 1);
    EXPECT_EQ(box->Show("Q", NXMessageBox::DialogTypeQuestion, "two?"), 2);
    EXPECT_EQ(box->Show("Q", NXMessageBox::DialogTypeQuestion, "three?"), 7);
    EXPECT_EQ(box->Show("Q", NXMessageBox::DialogTypeQuestion, "unanswered?"), 2);
    EXPECT_EQ(scriptErrors().size(), 1u);
    EXPECT_EQ(box->Show("I", NXMessageBox::DialogTypeInformation, "fine"), 1);
}

TEST(ScriptFileTest, ParsesActionsQuotesAndComments) {
    auto actions = nxhost::parseScript("# a comment\n\nset name \"two words\"  # trailing\r\npress go\nok\n");
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].verb, "set");
    EXPECT_EQ(actions[0].args, (std::vector<std::string>{"name", "two words"}));
    EXPECT_EQ(actions[0].line, 3);
    EXPECT_EQ(actions[2].verb, "ok");
    for (const char* bad : {"fly away\n", "set name\n", "set name \"open\n"})
        EXPECT_THROW(nxhost::parseScript(bad), std::runtime_error) << bad;
}

// A line of 64 KiB is read whatever its line end; one byte more is refused at that line. A
// byte-order mark is no part of the first line's length.
TEST(ScriptFileTest, LinesUpTo64KiBAreRead) {
    const std::string action = "set name ";
    const std::string longest = action + std::string(65536 - action.size(), 'v');
    for (const std::string& text : {longest, longest + "\n", longest + "\r\n", "\xEF\xBB\xBF" + longest + "\r", "ok\n" + longest}) {
        const auto actions = nxhost::parseScript(text);
        ASSERT_FALSE(actions.empty());
        EXPECT_EQ(actions.back().args.at(1).size(), 65536 - action.size());
    }
    const struct {
        std::string text;
        std::string message;
    } refused[] = {
        {longest + "v", "script line 1: the line is longer than 65536 bytes"},
        {"ok\n" + longest + "v\r\n", "script line 2: the line is longer than 65536 bytes"},
        {longest + "\rv\n", "script line 1: the line is longer than 65536 bytes"},
    };
    for (const auto& [text, message] : refused) {
        try {
            nxhost::parseScript(text);
            ADD_FAILURE() << "read: " << message;
        } catch (const nxhost::ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// Only a regular file is read as a script: a device is refused before anything is read from it.
TEST(ScriptFileTest, ADeviceIsNoScript) {
    try {
        nxhost::readScriptFile("/dev/null");
        ADD_FAILURE() << "/dev/null was read as a script";
    } catch (const nxhost::ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "the user script /dev/null is not a regular file");
    }
}

// A comment is a line whose first word begins with #, or a # standing alone after the first word;
// #N elsewhere is a word.
TEST(ScriptFileTest, CommentsAndWordsThatBeginWithAHash) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"#set name x", {}},
        {"   # indented comment", {}},
        {"#", {}},
        {"tree t click #2", {"t", "click", "#2"}},
        {"tree t click #2 # the second row", {"t", "click", "#2"}},
        {"tree t click #2\t#\tafter a tab", {"t", "click", "#2"}},
        {"tree t menu #1/#3 0 Rename #", {"t", "menu", "#1/#3", "0", "Rename"}},
        {"set name \"# in quotes\"", {"name", "# in quotes"}},
        {"set name a#b", {"name", "a#b"}},
    };
    for (const auto& [line, words] : cases) {
        const auto actions = nxhost::parseScript(line);
        if (words.empty()) {
            EXPECT_TRUE(actions.empty()) << line;
            continue;
        }
        ASSERT_EQ(actions.size(), 1u) << line;
        EXPECT_EQ(actions[0].args, words) << line;
    }
}

}  // namespace
