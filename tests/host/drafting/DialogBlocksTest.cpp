// The blocks of the drafting dialogs: typed properties that agree with the property lists, the
// scripted user's values, tab pages and what is out of the user's reach.
#include <limits>
#include <memory>

#include "DialogDirs.hxx"
#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/DoubleBlock.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/IntegerBlock.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/MultilineString.hxx"
#include "NXOpen/BlockStyler/ScrolledWindow.hxx"
#include "NXOpen/BlockStyler/TabControl.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"

namespace {

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using nxhost::EventKind;
using nxhost::testing::HostTest;
using Texts = std::vector<NXString>;

// A tab control with three Group pages, numbered 0 to 2 in order: pageZone, pageFit and pageOff,
// which is disabled. pageFit holds a hidden group with a button in it. The other blocks lie
// outside the tabs, and the enumeration has three members but only one bitmap.
constexpr const char* kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<dialog title="Blocks">
  <block id="tabControl" type="TabControl">
    <block id="pageZone" type="Group" label="Zones">
      <block id="doubleBase" type="Double" label="Size"><property name="Value" value="100"/></block>
      <block id="toggleMinus" type="Toggle" label="Minus"/>
    </block>
    <block id="pageFit" type="Group" label="Fits">
      <block id="integerCount" type="Integer"><property name="Value" value="4"/></block>
      <block id="groupHidden" type="Group"><property name="Show" value="false"/>
        <block id="buttonInHidden" type="Button" label="Hidden"/>
      </block>
    </block>
    <block id="pageOff" type="Group" label="Off"><property name="Enable" value="false"/></block>
  </block>
  <block id="scrolledWindow" type="ScrolledWindow">
    <block id="button00" type="Button" label=" "/>
  </block>
  <block id="enumStyle" type="Enumeration">
    <property name="EnumMembers"><item>symbol</item><item>2</item><item>1</item></property>
    <property name="Bitmaps"><item>fit_symbol</item></property>
  </block>
  <block id="labelNote" type="Label" label="note"/>
  <block id="multiline" type="MultilineString"/>
</dialog>
)";

// Creates the dialog and records, in order, the name of each block reported to its update handler.
class BlocksCommand {
public:
    // CreateDialog finds blocks.dlx in the directories the fixture writes in SetUp.
    BlocksCommand() : dialog(UI::GetUI()->CreateDialog("blocks.dlx")) {
        dialog->AddUpdateHandler(make_callback(this, &BlocksCommand::update));
    }
    int update(UIBlock* block) {
        updates.push_back(block->Name().str());
        return 0;
    }
    // Used as the dialog-shown handler in the focus test.
    void focusBase() { find<DoubleBlock>("doubleBase")->Focus(); }
    template <typename T>
    T* find(const char* id) const {
        // Answers null when no block has the id or the block is of another class.
        return dynamic_cast<T*>(dialog->TopBlock()->FindBlock(id));
    }

    std::unique_ptr<BlockDialog> dialog;
    std::vector<std::string> updates;
};

class DialogBlocksTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        dirs_ = std::make_unique<nxhost::testing::DialogDirs>();
        // The layout is written before each test so that BlocksCommand can create its dialog.
        dirs_->write("blocks.dlx", kLayout);
    }
    void TearDown() override {
        // The dialog directories go before the base fixture's teardown runs.
        dirs_.reset();
        HostTest::TearDown();
    }

private:
    std::unique_ptr<nxhost::testing::DialogDirs> dirs_;
};

TEST_F(DialogBlocksTest, EachBlockIsItsClassWithItsTypeName) {
    BlocksCommand command;
    // The queued cancel closes the dialog at once; its blocks can still be found after Show
    // returns.
    nxhost::user().cancel();
    command.dialog->Show();
    const std::pair<const char*, const char*> blocks[] = {
        {"tabControl", "TabControl"}, {"scrolledWindow", "ScrolledWindow"}, {"doubleBase", "Double"},
        {"integerCount", "Integer"},  {"toggleMinus", "Toggle"},            {"enumStyle", "Enumeration"},
        {"labelNote", "Label"},       {"multiline", "MultilineString"},
    };
    for (const auto& [id, type] : blocks) {
        SCOPED_TRACE(id);
        UIBlock* block = command.dialog->TopBlock()->FindBlock(id);
        ASSERT_NE(block, nullptr);
        // Type answers the layout's type name, such as Double for a DoubleBlock.
        EXPECT_EQ(block->Type().str(), type);
    }
    EXPECT_NE(command.find<TabControl>("tabControl"), nullptr);
    EXPECT_NE(command.find<ScrolledWindow>("scrolledWindow"), nullptr);
    EXPECT_NE(command.find<DoubleBlock>("doubleBase"), nullptr);
    EXPECT_NE(command.find<IntegerBlock>("integerCount"), nullptr);
    EXPECT_NE(command.find<Toggle>("toggleMinus"), nullptr);
    EXPECT_NE(command.find<Enumeration>("enumStyle"), nullptr);
    EXPECT_NE(command.find<Label>("labelNote"), nullptr);
    EXPECT_NE(command.find<MultilineString>("multiline"), nullptr);
}

TEST_F(DialogBlocksTest, TypedAccessorsAndPropertyListsAgree) {
    BlocksCommand command;
    nxhost::user().cancel();
    command.dialog->Show();

    auto* number = command.find<DoubleBlock>("doubleBase");
    EXPECT_EQ(number->Value(), 100.0);
    // Values set through typed setters show up under the matching property names.
    number->SetValue(0.0065);
    number->SetBitmap("minus");
    number->SetRetainValue(false);
    std::unique_ptr<PropertyList> numberProperties(number->GetProperties());
    EXPECT_EQ(numberProperties->GetDouble("Value"), 0.0065);
    EXPECT_EQ(numberProperties->GetString("Bitmap").str(), "minus");
    EXPECT_FALSE(numberProperties->GetLogical("RetainValue"));
    // NaN is refused, and the previous value stays.
    EXPECT_THROW(number->SetValue(std::numeric_limits<double>::quiet_NaN()), NXException);
    EXPECT_EQ(number->Value(), 0.0065);

    auto* count = command.find<IntegerBlock>("integerCount");
    EXPECT_EQ(count->Value(), 4);
    // A value set through the property list is visible through the typed getter; negative integers
    // are accepted.
    std::unique_ptr<PropertyList>(count->GetProperties())->SetInteger("Value", -2);
    EXPECT_EQ(count->Value(), -2);

    auto* toggle = command.find<Toggle>("toggleMinus");
    EXPECT_FALSE(toggle->Value());
    toggle->SetValue(true);
    EXPECT_TRUE(std::unique_ptr<PropertyList>(toggle->GetProperties())->GetLogical("Value"));

    auto* label = command.find<Label>("labelNote");
    label->SetLabel("==基孔制==\n公差符号:H7");
    label->SetBitmap("check");
    EXPECT_EQ(static_cast<UIBlock*>(label)->Label().str(), "==基孔制==\n公差符号:H7");
    EXPECT_EQ(std::unique_ptr<PropertyList>(label->GetProperties())->GetString("Bitmap").str(), "check");

    auto* lines = command.find<MultilineString>("multiline");
    EXPECT_TRUE(lines->GetValue().empty());
    lines->SetValue({"first", "", "third"});
    // The empty middle line is kept.
    EXPECT_EQ(std::unique_ptr<PropertyList>(lines->GetProperties())->GetStrings("Value"), (Texts{"first", "", "third"}));

    auto* window = command.find<ScrolledWindow>("scrolledWindow");
    window->SetWidth(800);
    EXPECT_EQ(std::unique_ptr<PropertyList>(window->GetProperties())->GetInteger("Width"), 800);
    // A negative width is refused, and 800 stays.
    EXPECT_THROW(window->SetWidth(-1), NXException);
    EXPECT_EQ(window->Width(), 800);

    // Values the command sets itself reach no update handler; only the user's changes do.
    EXPECT_TRUE(command.updates.empty()) << "values the command sets call no update";
}

TEST_F(DialogBlocksTest, EnumerationMembersValueAndBitmaps) {
    BlocksCommand command;
    nxhost::user().cancel();
    command.dialog->Show();
    auto* style = command.find<Enumeration>("enumStyle");
    EXPECT_EQ(style->GetEnumMembers(), (Texts{"symbol", "2", "1"}));
    EXPECT_EQ(style->GetBitmaps(), Texts{"fit_symbol"});
    // The value starts at index 0, the first member "symbol".
    EXPECT_EQ(style->Value(), 0);
    EXPECT_EQ(style->ValueAsString().str(), "symbol");

    style->SetValue(2);
    std::unique_ptr<PropertyList> properties(style->GetProperties());
    EXPECT_EQ(properties->GetEnum("Value"), 2);
    // Index 2 holds the member text "1", and setting index 1 later gives the text "2"; indexes and
    // member texts are separate.
    EXPECT_EQ(properties->GetEnumAsString("Value").str(), "1");
    properties->SetEnum("Value", 1);
    EXPECT_EQ(style->ValueAsString().str(), "2");
    style->SetValueAsString("symbol");
    EXPECT_EQ(style->Value(), 0);

    // -1 and 3 lie outside the member indexes 0 to 2, through either interface.
    for (int outside : {-1, 3}) {
        EXPECT_THROW(style->SetValue(outside), NXException) << outside;
        EXPECT_THROW(properties->SetEnum("Value", outside), NXException) << outside;
    }
    // Member texts are matched with case, so "Symbol" matches no member.
    EXPECT_THROW(style->SetValueAsString("Symbol"), NXException);
    EXPECT_EQ(style->Value(), 0);

    style->SetValue(2);
    style->SetEnumMembers({"A0", "A1"});
    // Index 2 does not exist among the two new members, so the value returns to 0.
    EXPECT_EQ(style->Value(), 0) << "a value that names no member falls back to the first";
    style->SetBitmaps({"a0", "a1"});
    EXPECT_EQ(style->GetBitmaps(), (Texts{"a0", "a1"}));
    style->SetEnumMembers({});
    // With no members, the value has no text.
    EXPECT_THROW(style->ValueAsString(), NXException);

    std::unique_ptr<PropertyList> numberProperties(command.find<DoubleBlock>("doubleBase")->GetProperties());
    EXPECT_THROW(numberProperties->GetEnumAsString("Value"), NXException) << "a number field is no enumeration";
}

TEST_F(DialogBlocksTest, TheScriptedUserSetsEachKindOfValue) {
    BlocksCommand command;
    // "+30.5" parses to 30.5, and "1" picks the member with that text, index 2, not index 1.
    // Switching to pageFit brings integerCount within reach, and each change, the tab switch
    // included, calls the update handler once.
    nxhost::user()
        .set("doubleBase", "+30.5")
        .set("toggleMinus", "on")
        .set("enumStyle", "1")  // a member's text wins over an index
        .set("multiline", std::vector<std::string>{"line one", "line two"})
        .tab("tabControl", "pageFit")
        .set("integerCount", "-6")
        .close();
    command.dialog->Show();
    EXPECT_EQ(command.find<DoubleBlock>("doubleBase")->Value(), 30.5);
    EXPECT_TRUE(command.find<Toggle>("toggleMinus")->Value());
    EXPECT_EQ(command.find<Enumeration>("enumStyle")->Value(), 2);
    EXPECT_EQ(command.find<MultilineString>("multiline")->GetValue(), (Texts{"line one", "line two"}));
    EXPECT_EQ(command.find<IntegerBlock>("integerCount")->Value(), -6);
    EXPECT_EQ(command.updates,
              (std::vector<std::string>{"doubleBase", "toggleMinus", "enumStyle", "multiline", "tabControl", "integerCount"}));
}

TEST_F(DialogBlocksTest, ValuesABlockCannotTakeAreRefusedAndChangeNothing) {
    allowScriptErrors();
    BlocksCommand command;
    const std::pair<const char*, const char*> refused[] = {
        {"doubleBase", "1,5"},   {"doubleBase", "12abc"}, {"doubleBase", "nan"}, {"doubleBase", "inf"},
        {"doubleBase", "1e999"}, {"doubleBase", ""},      {"toggleMinus", "maybe"}, {"enumStyle", "3"},
        {"enumStyle", "Symbol"}, {"enumStyle", "-1"},     {"labelNote", "text"},
    };
    // Each refused value becomes one script error and leaves the block and the update log
    // untouched; the label takes no value at all.
    for (const auto& [block, value] : refused) nxhost::user().set(block, value);
    // Tab "1" is accepted and puts integerCount in reach; 2.5 and a count too large for an int are
    // the two further errors.
    nxhost::user().tab("tabControl", "1").set("integerCount", "2.5").set("integerCount", "99999999999").close();
    command.dialog->Show();
    EXPECT_EQ(scriptErrors().size(), std::size(refused) + 2) << transcript();
    EXPECT_EQ(command.find<DoubleBlock>("doubleBase")->Value(), 100.0);
    EXPECT_FALSE(command.find<Toggle>("toggleMinus")->Value());
    EXPECT_EQ(command.find<Enumeration>("enumStyle")->Value(), 0);
    EXPECT_EQ(command.find<IntegerBlock>("integerCount")->Value(), 4);
    // Only the accepted tab switch reached the update handler.
    EXPECT_EQ(command.updates, std::vector<std::string>{"tabControl"});
}

TEST_F(DialogBlocksTest, TabPagesDecideWhatTheUserCanReach) {
    allowScriptErrors();
    BlocksCommand command;
    // Only blocks on the page in front, outside hidden groups, can be used. Tabs are chosen by id
    // or number, and choosing the page already in front does nothing. The two switches that work
    // give the two tabControl updates; the last value 6 gives the doubleBase update.
    nxhost::user()
        .set("integerCount", "1")       // on page 1, which is not in front
        .tab("tabControl", "0")         // already in front: nothing happens
        .tab("tabControl", "pageFit")   // by id
        .set("doubleBase", "5")         // page 0 is now behind
        .press("buttonInHidden")        // inside a hidden group
        .tab("tabControl", "pageOff")   // a disabled page
        .tab("tabControl", "7")
        .tab("enumStyle", "0")
        .tab("tabControl", "0")         // by number
        .set("doubleBase", "6")
        .close();
    command.dialog->Show();
    EXPECT_EQ(scriptErrors(), (std::vector<std::string>{
                                  "set: block integerCount is not on the page tabControl shows",
                                  "set: block doubleBase is not on the page tabControl shows",
                                  "press: block buttonInHidden lies in the hidden block groupHidden",
                                  "tab: page pageOff is disabled",
                                  "tab: tab control tabControl has no page 7",
                                  "tab: block enumStyle is not a tab control",
                              }));
    EXPECT_EQ(command.updates, (std::vector<std::string>{"tabControl", "tabControl", "doubleBase"}));
    EXPECT_EQ(command.find<DoubleBlock>("doubleBase")->Value(), 6.0);
    EXPECT_EQ(command.find<TabControl>("tabControl")->ActivePage(), 0);
}

TEST_F(DialogBlocksTest, ActivePageIsTypedAndChecked) {
    BlocksCommand command;
    nxhost::user().cancel();
    command.dialog->Show();
    auto* tabs = command.find<TabControl>("tabControl");
    // RetainValue is on unless the layout turns it off.
    EXPECT_EQ(tabs->PageCount(), 3);
    EXPECT_TRUE(tabs->RetainValue());
    tabs->SetRetainValue(false);
    tabs->SetActivePage(2);
    std::unique_ptr<PropertyList> properties(tabs->GetProperties());
    EXPECT_EQ(properties->GetInteger("ActivePage"), 2);
    EXPECT_FALSE(properties->GetLogical("RetainValue"));
    // -1 and 3 lie outside pages 0 to 2; page 2 stays active.
    for (int page : {-1, 3}) EXPECT_THROW(tabs->SetActivePage(page), NXException) << page;
    EXPECT_EQ(tabs->ActivePage(), 2);
    // Setting the page through code calls no update.
    EXPECT_TRUE(command.updates.empty());
}

TEST_F(DialogBlocksTest, TheFocusedBlockIsShown) {
    BlocksCommand command;
    // Once the dialog is shown, the handler gives doubleBase the input focus.
    command.dialog->AddDialogShownHandler(make_callback(&command, &BlocksCommand::focusBase));
    nxhost::user().add({"show", {"doubleBase"}}).add({"show", {"toggleMinus"}}).close();
    command.dialog->Show();
    // Each show action logs the block's properties as one event, and only the focused block's
    // event mentions focus.
    const std::vector<nxhost::HostEvent> shown = nxhost::eventsOf(EventKind::BlockProperties);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].text.find("(has the input focus)"), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[1].text.find("focus"), std::string::npos) << shown[1].text;
    EXPECT_EQ(command.dialog->FocusedBlock(), command.dialog->TopBlock()->FindBlock("doubleBase"));
}

}  // namespace
