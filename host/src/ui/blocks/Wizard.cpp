/*
 * Implements the Wizard block, whose steps are its member blocks with the current index stored
 * under "CurrentStep", and the scripted "next", "back" and "step" actions that turn it. Each
 * action first finds the wizard, either named in its words or as the dialog's single wizard found
 * by a recursive search. It then checks the move, sets the step and notifies the dialog. Users
 * count steps from 1 while the block counts from 0, and stepIndex converts between the two.
 */
#include "NXOpen/BlockStyler/Wizard.hxx"

#include <stdexcept>

#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "ui/BlockState.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/DialogActions.hxx"

namespace NXOpen::BlockStyler {

int Wizard::StepCount() const { return static_cast<int>(GetBlocks().size()); }

int Wizard::CurrentStep() const { return State().get<int>("CurrentStep"); }

void Wizard::SetCurrentStep(int step) {
    if (step < 0 || step >= StepCount())
        throw NXException(nxhost::kPropertyError, "The wizard " + Name().str() + " has no step " + std::to_string(step) +
                                                      " (it has " + std::to_string(StepCount()) + ")");
    State().set("CurrentStep", step);
}

bool Wizard::ShowsMember(const UIBlock& member) const {
    const std::vector<UIBlock*> steps = GetBlocks();
    const int current = CurrentStep();
    // A current step outside 0 to StepCount()-1 shows no member at all.
    return current >= 0 && current < StepCount() && steps[static_cast<std::size_t>(current)] == &member;
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {

namespace {
using NXOpen::BlockStyler::CompositeBlock;
using NXOpen::BlockStyler::UIBlock;
using NXOpen::BlockStyler::Wizard;

// Searches depth-first in member order and collects wizards nested in any composite, including
// wizards inside another wizard.
void findWizards(const CompositeBlock& block, std::vector<Wizard*>& found) {
    for (UIBlock* member : block.GetBlocks()) {
        if (auto* wizard = dynamic_cast<Wizard*>(member)) found.push_back(wizard);
        if (auto* composite = dynamic_cast<CompositeBlock*>(member)) findWizards(*composite, found);
    }
}

// The wizard the action names after its own words (at index), else the dialog's only wizard.
Wizard& wizardOf(DialogContext& context, const UserAction& action, std::size_t index) {
    std::string id;
    if (action.args.size() > index) {
        id = action.args[index];
    } else {
        std::vector<Wizard*> wizards;
        findWizards(*context.dialog.TopBlock(), wizards);
        if (wizards.empty()) throw std::runtime_error("the dialog has no wizard");
        if (wizards.size() > 1) throw std::runtime_error("the dialog has several wizards: name one");
        id = wizards.front()->Name().str();
    }
    // A wizard found by the search is still looked up by its name, so both paths go through
    // userReachableBlock.
    auto* wizard = dynamic_cast<Wizard*>(&userReachableBlock(context.dialog, id));
    if (wizard == nullptr) throw std::runtime_error("block " + id + " is not a wizard");
    return *wizard;
}

// A step by its number from 1, as the user counts them, or by its block id.
int stepIndex(const Wizard& wizard, const std::string& step) {
    const std::vector<UIBlock*> steps = wizard.GetBlocks();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i]->Name().str() == step) return static_cast<int>(i);
    std::size_t used = 0;
    int number = 0;
    try {
        // std::stoi skips leading whitespace and accepts a sign, and used counts the characters it
        // consumed. A word with no number throws, which leaves used at 0.
        number = std::stoi(step, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Requiring used to cover the whole word refuses "2x". With three steps, "3" gives index 2 and
    // "4" throws. Names are tried first, so a step whose id is a number wins over the step at that
    // position.
    if (used != step.size() || number < 1 || number > wizard.StepCount())
        throw std::runtime_error("the wizard " + wizard.Name().str() + " has no step " + step + " (steps 1 to " +
                                 std::to_string(wizard.StepCount()) + ")");
    return number - 1;
}

// The step the wizard shows, which a layout could have set to no step at all.
int shownStep(const Wizard& wizard) {
    const int current = wizard.CurrentStep();
    // The stored step is not range-checked when it is read, so next and back refuse to move from
    // an index that names no step.
    if (current < 0 || current >= wizard.StepCount())
        throw std::runtime_error("the wizard " + wizard.Name().str() + " shows no step (its current step " +
                                 std::to_string(current) + " is not one of its " + std::to_string(wizard.StepCount()) +
                                 " steps)");
    return current;
}

void turnTo(DialogContext& context, Wizard& wizard, int step) {
    // SetCurrentStep throws for a step outside the wizard before the dialog is notified. Unlike
    // the tab action, this notifies the dialog even when the step named is the one already shown.
    wizard.SetCurrentStep(step);
    context.notifyChanged(&wizard);
}

const BlockTypeRegistrar wizardType({"Wizard", true, {{"CurrentStep", 0}}, makeBlock<Wizard>, nullptr});

const bool verbs = [] {
    registerDialogAction("next", [](DialogContext& context, const UserAction& action) {
        Wizard& wizard = wizardOf(context, action, 0);
        const int current = shownStep(wizard);
        if (current == wizard.StepCount() - 1)
            throw std::runtime_error("the wizard " + wizard.Name().str() + " shows its last step already");
        turnTo(context, wizard, current + 1);
    });
    registerDialogAction("back", [](DialogContext& context, const UserAction& action) {
        Wizard& wizard = wizardOf(context, action, 0);
        const int current = shownStep(wizard);
        if (current == 0) throw std::runtime_error("the wizard " + wizard.Name().str() + " shows its first step already");
        turnTo(context, wizard, current - 1);
    });
    registerDialogAction("step", [](DialogContext& context, const UserAction& action) {
        // Here the wizard is the second word, as in "step 2" or "step 2 W". at(0) throws
        // std::out_of_range when the action has no words.
        Wizard& wizard = wizardOf(context, action, 1);
        turnTo(context, wizard, stepIndex(wizard, action.args.at(0)));
    });
    return true;
}();
}  // namespace

}  // namespace nxhost
