#pragma once

#include <vector>

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A point the user specifies (block type "SpecifyPoint", property "Point"). The scripted user
// gives it as "set BLOCK x,y,z" (or three words).
class SpecifyPoint : public UIBlock {
public:
    using UIBlock::UIBlock;

    Point3d Point() const;
    void SetPoint(const Point3d& point);
    // The texts of the block's step status (property "StepStatusMembers": what the dialog's cue line
    // says of the step, as the layout gives them).
    std::vector<NXString> GetStepStatusMembers() const;
};

}  // namespace BlockStyler
}  // namespace NXOpen
