// Which objects a selection block takes: its kind of object, its selection filter (mask triples kept
// in the block's "SelectionFilter" property as "type,subtype,solid-body subtype") and the dialog's
// filter callback.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "NXOpen/Selection.hxx"
#include "NXOpen/TaggedObject.hxx"

namespace NXOpen::BlockStyler {
class BlockDialog;
class SelectionBlock;
}  // namespace NXOpen::BlockStyler

namespace nxhost {

std::string maskText(const NXOpen::Selection::MaskTriple& mask);
// Throws NXOpen::NXException for a text that is not three integers.
NXOpen::Selection::MaskTriple parseMask(const std::string& text);
// The "SelectionFilter" property a selection action and its masks give: action 3 keeps the masks,
// action 0 keeps none (every object is admitted). Throws NXOpen::NXException for another action.
std::vector<std::string> selectionFilterTexts(NXOpen::Selection::SelectionAction action,
                                              const std::vector<NXOpen::Selection::MaskTriple>& masks);

// Why the block does not take the object, or nothing when it does. The dialog's filter callback is
// asked last; a callback that throws is reported as the host reports a failed callback, and the
// object is not taken.
std::optional<std::string> selectionRefusal(NXOpen::BlockStyler::SelectionBlock& block, NXOpen::TaggedObject& object,
                                            NXOpen::BlockStyler::BlockDialog* dialog);

// Some point of the object: a dimension's origin; for geometry, the point nearest to the middle of
// its box.
NXOpen::Point3d pointOnObject(const NXOpen::TaggedObject& object);

}  // namespace nxhost
