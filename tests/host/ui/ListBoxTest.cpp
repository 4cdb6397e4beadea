// The list box block: items set by the command, picks made by the user, and the update handler.
#include <memory>

#include "DialogDirs.hxx"
#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/ListBox.hxx"

namespace {

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using nxhost::testing::HostTest;
using Texts = std::vector<std::string>;

constexpr const char* kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<dialog title="Lists">
  <block id="views" type="ListBox" label="视图">
    <property name="ListItems"><item>所有</item><item>Front</item></property>
  </block>
</dialog>
)";

Texts texts(const std::vector<NXString>& strings) {
    Texts all;
    for (const NXString& text : strings) all.push_back(text.str());
    return all;
}

class ListCommand {
public:
    ListCommand() : dialog(UI::GetUI()->CreateDialog("lists.dlx")) {
        dialog->AddUpdateHandler(make_callback(this, &ListCommand::update));
        dialog->AddDialogShownHandler(make_callback(this, &ListCommand::shown));
    }
    void shown() {
        list = dynamic_cast<ListBox*>(dialog->TopBlock()->FindBlock("views"));
        initialItems = texts(list->GetListItems());
        list->SetListItems({"所有", "Top", "俯视图"});
    }
    int update(UIBlock* block) {
        updates.push_back(block->Name().str() + ": " + (texts(list->GetSelectedItemStrings()).empty() ? "" : texts(list->GetSelectedItemStrings()).front()));
        return 0;
    }

    std::unique_ptr<BlockDialog> dialog;
    ListBox* list = nullptr;
    Texts initialItems;
    Texts updates;
};

class ListBoxTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        dirs_ = std::make_unique<nxhost::testing::DialogDirs>();
        dirs_->write("lists.dlx", kLayout);
    }
    void TearDown() override {
        dirs_.reset();
        HostTest::TearDown();
    }

private:
    std::unique_ptr<nxhost::testing::DialogDirs> dirs_;
};

TEST_F(ListBoxTest, TheUserPicksItemsTheCommandSet) {
    ListCommand command;
    nxhost::user().set("views", "俯视图").set("views", std::vector<std::string>{"俯视图", "所有"}).cancel();
    command.dialog->Show();
    EXPECT_EQ(command.initialItems, (Texts{"所有", "Front"})) << "the layout's items";
    EXPECT_EQ(command.updates, (Texts{"views: 俯视图", "views: 所有"}));
    EXPECT_EQ(texts(command.list->GetSelectedItemStrings()), (Texts{"所有", "俯视图"})) << "picks are kept in list order";
}

TEST_F(ListBoxTest, PicksMustBeItemsAndNewItemsDropOldPicks) {
    allowScriptErrors();
    ListCommand command;
    nxhost::user().set("views", "Front").cancel();
    command.dialog->Show();
    ASSERT_EQ(scriptErrors().size(), 1u);
    EXPECT_EQ(scriptErrors()[0], "set: block views has no item \"Front\"");
    EXPECT_TRUE(command.updates.empty());

    command.list->SetSelectedItemStrings({"Top"});
    EXPECT_THROW(command.list->SetSelectedItemStrings({"Side"}), NXException);
    command.list->SetListItems({"所有", "Side"});
    EXPECT_TRUE(command.list->GetSelectedItemStrings().empty());
    std::unique_ptr<PropertyList> properties(command.list->GetProperties());
    EXPECT_EQ(texts(properties->GetStrings("ListItems")), (Texts{"所有", "Side"}));
}

}  // namespace
