// The blocks that hold objects the user selects: SelectObject, BodyCollector, CurveCollector,
// FaceCollector. A block takes the objects of its kind that its filter admits and, where the dialog
// has one, its filter callback accepts.
#pragma once

#include <vector>

#include "NXOpen/Selection.hxx"
#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
class TaggedObject;

namespace BlockStyler {

class SelectionBlock : public UIBlock {
public:
    // The selected objects that are alive, in selection order (property "SelectedObjects").
    std::vector<TaggedObject*> GetSelectedObjects() const;
    void SetSelectedObjects(const std::vector<TaggedObject*>& objects);
    // Action 3 admits only objects the masks name; action 0 admits every object the block takes.
    // Throws NXException for another action.
    void SetSelectionFilter(Selection::SelectionAction action, const std::vector<Selection::MaskTriple>& masks);

    using UIBlock::UIBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
