// The wizard block: the scripted user pages through its steps and reaches only the step shown;
// labels; blocks inside hidden groups are out of reach.
#include <memory>

#include "DialogDirs.hxx"
#include "HostTest.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Wizard.hxx"

namespace {

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using nxhost::testing::HostTest;

// Three steps sit under the wizard, and stepTwo holds hiddenGroup with Show false, so buried can
// never be reached. SetUp writes this as wizard.dlx, and the last test inserts a CurrentStep
// property into a copy of it.
constexpr const char* kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<dialog title="项目初始化">
  <block id="group0" type="Group">
    <block id="wizard" type="Wizard">
      <block id="stepOne" type="Group" label="项目">
        <block id="number" type="String" label="项目编号"/>
        <block id="help" type="Label" label="先填写项目编号"/>
      </block>
      <block id="stepTwo" type="Group" label="产品">
        <block id="product" type="String" label="产品名称"/>
        <block id="hiddenGroup" type="Group"><property name="Show" value="false"/>
          <block id="buried" type="String"/>
        </block>
      </block>
      <block id="stepThree" type="Group" label="模板">
        <block id="template" type="String" label="模板"/>
      </block>
    </block>
  </block>
</dialog>
)";

// Records each update callback and, on OK, reads the three string blocks, so the tests can compare
// what the scripted user did with what the dialog reported.
class WizardCommand {
public:
    // CreateDialog reads wizard.dlx, so the file must already have been written by the fixture or
    // by the test. Both handlers are bound to this object.
    WizardCommand() : dialog(UI::GetUI()->CreateDialog("wizard.dlx")) {
        dialog->AddUpdateHandler(make_callback(this, &WizardCommand::update));
        dialog->AddOkHandler(make_callback(this, &WizardCommand::ok));
    }
    // For the wizard block the logged entry adds its zero-based CurrentStep. For example, next
    // from step 0 logs "wizard 1", and script step 3 logs "wizard 2".
    int update(UIBlock* block) {
        updates.push_back(block->Name().str() + (dynamic_cast<Wizard*>(block)
                                                     ? " " + std::to_string(dynamic_cast<Wizard*>(block)->CurrentStep())
                                                     : std::string()));
        return 0;
    }
    int ok() {
        // The values are read in the fixed order number, product, template, which is the order the
        // tests compare against.
        for (const char* id : {"number", "product", "template"})
            values.push_back(dynamic_cast<StringBlock*>(dialog->TopBlock()->FindBlock(id))->Value().str());
        return 0;
    }
    // Looks the wizard up by id on each call instead of caching it.
    Wizard& wizard() { return *dynamic_cast<Wizard*>(dialog->TopBlock()->FindBlock("wizard")); }

    std::unique_ptr<BlockDialog> dialog;
    std::vector<std::string> updates;
    std::vector<std::string> values;
};

class WizardTest : public HostTest {
protected:
    // The layout is written only after the base setup has run. TearDown undoes the two steps in
    // reverse order.
    void SetUp() override {
        HostTest::SetUp();
        dirs_ = std::make_unique<nxhost::testing::DialogDirs>();
        dirs_->write("wizard.dlx", kLayout);
    }
    void TearDown() override {
        dirs_.reset();
        HostTest::TearDown();
    }

private:
    std::unique_ptr<nxhost::testing::DialogDirs> dirs_;
};

// The trace runs: next goes 0→1, step 3 goes to index 2, back returns to 1, and stepThree goes to
// 2 again. Script steps are numbered from 1 while CurrentStep counts from 0, and each set logs its
// block before the next page turn.
TEST_F(WizardTest, TheUserPagesThroughTheStepsAndFinishes) {
    WizardCommand command;
    nxhost::user().set("number", "P100").next().set("product", "盖板").step("3").set("template", "Zentrik单零件模板")
        .back().step("stepThree").ok();
    EXPECT_EQ(command.dialog->Show(), BlockDialog::DialogResponseOk);
    EXPECT_EQ(command.values, (std::vector<std::string>{"P100", "盖板", "Zentrik单零件模板"}));
    EXPECT_EQ(command.updates,
              (std::vector<std::string>{"number", "wizard 1", "product", "wizard 2", "template", "wizard 1", "wizard 2"}));
    EXPECT_EQ(command.wizard().StepCount(), 3);
    auto* help = dynamic_cast<Label*>(command.dialog->TopBlock()->FindBlock("help"));
    ASSERT_NE(help, nullptr);
    std::unique_ptr<PropertyList> properties(help->GetProperties());
    EXPECT_EQ(properties->GetString("Label").str(), "先填写项目编号");
}

// Each refused action leaves the wizard where it was and adds one script error. The errors come
// from setting template on the first page, going back from the first page, asking for step 4,
// asking for stepFour, setting buried after next, and going next past the last page. No set
// succeeds, so all three values stay empty.
TEST_F(WizardTest, BlocksOfOtherStepsAndOfHiddenGroupsAreOutOfReach) {
    allowScriptErrors();
    WizardCommand command;
    nxhost::user()
        .set("template", "too early")
        .back()
        .step("4")
        .step("stepFour")
        .next()
        .set("buried", "x")
        .next()
        .next()
        .ok();
    command.dialog->Show();
    const std::vector<std::string> errors = scriptErrors();
    ASSERT_EQ(errors.size(), 6u) << transcript();
    EXPECT_NE(errors[0].find("block template is not on the page wizard shows"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("shows its first step already"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("has no step 4 (steps 1 to 3)"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("has no step stepFour"), std::string::npos) << errors[3];
    EXPECT_NE(errors[4].find("block buried lies in the hidden block hiddenGroup"), std::string::npos) << errors[4];
    EXPECT_NE(errors[5].find("shows its last step already"), std::string::npos) << errors[5];
    EXPECT_EQ(command.values, (std::vector<std::string>{"", "", ""}));
}

// SetCurrentStep takes zero-based indices 0 to 2. The values 3 and -1 throw and leave the step at
// 2, and none of these calls reaches the update handler.
TEST_F(WizardTest, TheCommandSetsTheStepWithinTheWizard) {
    WizardCommand command;
    nxhost::user().ok();
    command.dialog->Show();
    Wizard& wizard = command.wizard();
    EXPECT_EQ(wizard.CurrentStep(), 0);
    wizard.SetCurrentStep(2);
    EXPECT_EQ(wizard.CurrentStep(), 2);
    EXPECT_THROW(wizard.SetCurrentStep(3), NXException);
    EXPECT_THROW(wizard.SetCurrentStep(-1), NXException);
    EXPECT_EQ(wizard.CurrentStep(), 2);
    EXPECT_TRUE(command.updates.empty()) << "values set by the command call no update";
}

// The optional last argument names the wizard, and step without any argument is refused when the
// script is parsed.
TEST(WizardScript, TheWizardVerbsReadFromAScriptFile) {
    const std::vector<nxhost::UserAction> actions = nxhost::parseScript("next\nback wizard\nstep 3\nstep stepTwo wizard\n");
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[1].args, (std::vector<std::string>{"wizard"}));
    EXPECT_EQ(actions[3].args, (std::vector<std::string>{"stepTwo", "wizard"}));
    EXPECT_THROW(nxhost::parseScript("step\n"), std::runtime_error);
}

}  // namespace

// A layout CurrentStep of 2 is the last zero-based index and opens. A value of 3, -1 or INT_MAX
// makes dialog creation throw, and the message gives the value and the step count.
TEST_F(HostTest, ALayoutStartingTheWizardOnNoStepIsRefused) {
    nxhost::testing::DialogDirs dirs;
    const std::string opening = "<block id=\"wizard\" type=\"Wizard\">";
    const struct {
        const char* step;
        bool opens;
    } cases[] = {{"2", true}, {"3", false}, {"-1", false}, {"2147483647", false}};
    for (const auto& c : cases) {
        std::string layout = kLayout;
        // The property is inserted right after the wizard's opening tag, so it becomes the first
        // child of the wizard block.
        layout.replace(layout.find(opening), opening.size(),
                       opening + "<property name=\"CurrentStep\">" + c.step + "</property>");
        dirs.write("wizard.dlx", layout);
        try {
            WizardCommand command;
            // If a refused case still constructs the dialog, this assertion fails and ends the
            // test.
            ASSERT_TRUE(c.opens) << c.step << ": the dialog was made";
            command.dialog->Show();
            EXPECT_EQ(command.wizard().CurrentStep(), std::stoi(c.step));
        } catch (const NXException& e) {
            EXPECT_FALSE(c.opens) << c.step << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("block wizard starts on step " + std::string(c.step) + ", but has 3 steps"),
                      std::string::npos)
                << e.what();
        }
    }
}
