// Integer fields that keep the user's entry within their bounds, and the select mode of a
// selection block as an enumerated property.
#include <memory>

#include "DialogDirs.hxx"
#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/IntegerBlock.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"

namespace {

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using nxhost::testing::HostTest;

constexpr const char* kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<dialog title="Limits">
  <block id="integerFrom" type="Integer">
    <property name="Value">1</property><property name="MinimumValue">0</property><property name="MaximumValue">99</property>
  </block>
  <block id="integerFree" type="Integer"/>
  <block id="selectPrograms" type="SelectObject"/>
</dialog>
)";

class BlockLimitsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        dirs_ = std::make_unique<nxhost::testing::DialogDirs>();
        dirs_->write("limits.dlx", kLayout);
        dialog_.reset(UI::GetUI()->CreateDialog("limits.dlx"));
    }
    void TearDown() override {
        dialog_.reset();
        dirs_.reset();
        HostTest::TearDown();
    }
    template <typename T>
    T* find(const char* id) const {
        return dynamic_cast<T*>(dialog_->TopBlock()->FindBlock(id));
    }
    void show() { dialog_->Show(); }

private:
    std::unique_ptr<nxhost::testing::DialogDirs> dirs_;

protected:
    std::unique_ptr<BlockDialog> dialog_;
};

TEST_F(BlockLimitsTest, TheUserCannotEnterAnIntegerOutsideTheFieldsBounds) {
    allowScriptErrors();
    const struct {
        const char* entered;
        int kept;
        bool refused;
    } cases[] = {{"0", 0, false}, {"99", 99, false}, {"-1", 1, true}, {"100", 1, true}, {"-2147483648", 1, true}};
    std::size_t refusals = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        dialog_.reset(UI::GetUI()->CreateDialog("limits.dlx"));
        nxhost::user().set("integerFrom", c.entered).set("integerFree", c.entered).cancel();
        show();
        EXPECT_EQ(find<IntegerBlock>("integerFrom")->Value(), c.kept);
        EXPECT_EQ(find<IntegerBlock>("integerFree")->Value(), std::stoi(c.entered)) << "a field without bounds takes any whole number";
        if (c.refused) ++refusals;
        EXPECT_EQ(scriptErrors().size(), refusals);
    }
    EXPECT_NE(scriptErrors().front().find("takes no value below 0"), std::string::npos) << scriptErrors().front();
    EXPECT_NE(scriptErrors()[1].find("takes no value above 99"), std::string::npos) << scriptErrors()[1];
}

TEST_F(BlockLimitsTest, SelectModeIsAnEnumerationOfSingleAndMultiple) {
    nxhost::user().cancel();
    show();
    std::unique_ptr<PropertyList> properties(find<SelectObject>("selectPrograms")->GetProperties());
    EXPECT_EQ(properties->GetEnum("SelectMode"), 0);
    EXPECT_EQ(properties->GetEnumAsString("SelectMode").str(), "Single");
    properties->SetEnum("SelectMode", 1);
    EXPECT_EQ(properties->GetEnumAsString("SelectMode").str(), "Multiple");
    EXPECT_THROW(properties->SetEnum("SelectMode", 2), NXException);
    EXPECT_EQ(properties->GetEnum("SelectMode"), 1);
}

}  // namespace
