#pragma once

#include "NXOpen/BlockStyler/CompositeBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A wizard: its members are its steps, shown one at a time. The user pages through them with
// Back and Next and finishes with OK. Its block type name is "Wizard".
class Wizard : public CompositeBlock {
public:
    using CompositeBlock::CompositeBlock;

    int StepCount() const;
    // The step shown, from 0 (the "CurrentStep" property).
    int CurrentStep() const;
    // Throws NXException for a step the wizard does not have.
    void SetCurrentStep(int step);

    bool ShowsMember(const UIBlock& member) const override;
};

}  // namespace BlockStyler
}  // namespace NXOpen
