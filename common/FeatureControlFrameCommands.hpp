// What the two feature control frame dialogs (PMI and drawing) do alike: the datum letter lists,
// the value fields following their toggles, a clicked table cell, the frame's leader, its row and
// datum references, the commit under its undo marks, and the whole drawing frame. The block ids are
// the same in both dialogs.
#pragma once

#include <array>
#include <string>

#include "NXOpen/Annotations/FeatureControlFrameDataBuilder.hxx"
#include "NXOpen/Annotations/FeatureControlFrameKinds.hxx"
#include "NXOpen/Annotations/PmiFeatureControlFrameBuilder.hxx"
#include "NXOpen/Annotations/LeaderBuilder.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/ScrolledWindow.hxx"
#include "NXOpen/BlockStyler/LocationBlock.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"
#include "NXOpen/Builder.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "common/DialogFrame.hpp"

namespace zentrik {

// One datum reference's blocks: stringDatumN, stringTextN, enumPostN, toggleFreeN, toggleProjectedN.
struct DatumReferenceBlocks {
    NXOpen::BlockStyler::StringBlock* letter = nullptr;
    NXOpen::BlockStyler::StringBlock* extendedText = nullptr;
    NXOpen::BlockStyler::Enumeration* materialCondition = nullptr;
    NXOpen::BlockStyler::Toggle* freeState = nullptr;
    NXOpen::BlockStyler::Toggle* projected = nullptr;
};

// The blocks of the frame's characteristic, row and datum references, and of its placing.
struct FrameBlocks {
    NXOpen::BlockStyler::Enumeration* characteristic = nullptr;  // enumTType
    NXOpen::BlockStyler::Enumeration* zoneShape = nullptr;       // enumAddPre
    NXOpen::BlockStyler::StringBlock* value = nullptr;           // stringTValue
    NXOpen::BlockStyler::Enumeration* modifier = nullptr;        // enumAddPost
    NXOpen::BlockStyler::Toggle* freeState = nullptr;
    NXOpen::BlockStyler::Toggle* tangentPlane = nullptr;
    NXOpen::BlockStyler::Toggle* projected = nullptr;
    NXOpen::BlockStyler::StringBlock* projectedValue = nullptr;
    NXOpen::BlockStyler::Toggle* circleU = nullptr;
    NXOpen::BlockStyler::StringBlock* circleUValue = nullptr;
    NXOpen::BlockStyler::Toggle* statistical = nullptr;
    NXOpen::BlockStyler::Toggle* maximum = nullptr;
    NXOpen::BlockStyler::StringBlock* maximumValue = nullptr;
    std::array<DatumReferenceBlocks, 3> datums;  // primary, secondary, tertiary
    NXOpen::BlockStyler::SelectObject* leaderObject = nullptr;        // selectionStart
    NXOpen::BlockStyler::SpecifyLocation* location = nullptr;         // specifyCursorLocation
};

// The frame blocks of a dialog class whose members carry the block ids as their names.
template <typename Dialog>
FrameBlocks frameBlocksOf(const Dialog& dialog) {
    FrameBlocks blocks;
    blocks.characteristic = dialog.enumTType;
    blocks.zoneShape = dialog.enumAddPre;
    blocks.value = dialog.stringTValue;
    blocks.modifier = dialog.enumAddPost;
    blocks.freeState = dialog.toggleFree;
    blocks.tangentPlane = dialog.toggleTangentPlane;
    blocks.projected = dialog.toggleProject;
    blocks.projectedValue = dialog.stringProjectValue;
    blocks.circleU = dialog.toggleCircleU;
    blocks.circleUValue = dialog.stringUValue;
    blocks.statistical = dialog.toggleStatistical;
    blocks.maximum = dialog.togglemax;
    blocks.maximumValue = dialog.stringMax;
    blocks.datums = {{{dialog.stringDatum1, dialog.stringText1, dialog.enumPost1, dialog.toggleFree1, dialog.toggleProjected1},
                      {dialog.stringDatum2, dialog.stringText2, dialog.enumPost2, dialog.toggleFree2, dialog.toggleProjected2},
                      {dialog.stringDatum3, dialog.stringText3, dialog.enumPost3, dialog.toggleFree3, dialog.toggleProjected3}}};
    blocks.leaderObject = dialog.selectionStart;
    blocks.location = dialog.specifyCursorLocation;
    return blocks;
}

// Looks up the blocks both frame dialogs have into the dialog's members of the same names; the
// caller looks up its own blocks and reports what is missing.
template <typename Dialog>
void findFrameDialogBlocks(BlockLookup& lookup, Dialog& dialog) {
    using namespace NXOpen::BlockStyler;
    dialog.groupTTable = lookup.find<Group>("groupTTable", "Group");
    dialog.scrolledWindow = lookup.find<ScrolledWindow>("scrolledWindow", "ScrolledWindow");
    dialog.label0 = lookup.find<Label>("label0", "Label");
    dialog.tree_controlTable = lookup.find<Tree>("tree_controlTable", "Tree");
    dialog.groupType = lookup.find<Group>("groupType", "Group");
    dialog.group = lookup.find<Group>("group", "Group");
    dialog.enumTType = lookup.find<Enumeration>("enumTType", "Enumeration");
    dialog.enumAddPre = lookup.find<Enumeration>("enumAddPre", "Enumeration");
    dialog.stringTValue = lookup.find<StringBlock>("stringTValue", "String");
    dialog.enumAddPost = lookup.find<Enumeration>("enumAddPost", "Enumeration");
    dialog.group1 = lookup.find<Group>("group1", "Group");
    dialog.toggleFree = lookup.find<Toggle>("toggleFree", "Toggle");
    dialog.toggleTangentPlane = lookup.find<Toggle>("toggleTangentPlane", "Toggle");
    dialog.toggleProject = lookup.find<Toggle>("toggleProject", "Toggle");
    dialog.stringProjectValue = lookup.find<StringBlock>("stringProjectValue", "String");
    dialog.toggleCircleU = lookup.find<Toggle>("toggleCircleU", "Toggle");
    dialog.stringUValue = lookup.find<StringBlock>("stringUValue", "String");
    dialog.toggleStatistical = lookup.find<Toggle>("toggleStatistical", "Toggle");
    dialog.togglemax = lookup.find<Toggle>("togglemax", "Toggle");
    dialog.stringMax = lookup.find<StringBlock>("stringMax", "String");
    dialog.groupReference1 = lookup.find<Group>("groupReference1", "Group");
    dialog.stringDatum1 = lookup.find<StringBlock>("stringDatum1", "String");
    dialog.stringText1 = lookup.find<StringBlock>("stringText1", "String");
    dialog.enumPost1 = lookup.find<Enumeration>("enumPost1", "Enumeration");
    dialog.toggleFree1 = lookup.find<Toggle>("toggleFree1", "Toggle");
    dialog.toggleProjected1 = lookup.find<Toggle>("toggleProjected1", "Toggle");
    dialog.groupReference2 = lookup.find<Group>("groupReference2", "Group");
    dialog.stringDatum2 = lookup.find<StringBlock>("stringDatum2", "String");
    dialog.stringText2 = lookup.find<StringBlock>("stringText2", "String");
    dialog.enumPost2 = lookup.find<Enumeration>("enumPost2", "Enumeration");
    dialog.toggleFree2 = lookup.find<Toggle>("toggleFree2", "Toggle");
    dialog.toggleProjected2 = lookup.find<Toggle>("toggleProjected2", "Toggle");
    dialog.groupReference3 = lookup.find<Group>("groupReference3", "Group");
    dialog.stringDatum3 = lookup.find<StringBlock>("stringDatum3", "String");
    dialog.stringText3 = lookup.find<StringBlock>("stringText3", "String");
    dialog.enumPost3 = lookup.find<Enumeration>("enumPost3", "Enumeration");
    dialog.toggleFree3 = lookup.find<Toggle>("toggleFree3", "Toggle");
    dialog.toggleProjected3 = lookup.find<Toggle>("toggleProjected3", "Toggle");
    dialog.groupAction = lookup.find<Group>("groupAction", "Group");
    dialog.tree_control0 = lookup.find<Tree>("tree_control0", "Tree");
    dialog.selectionStart = lookup.find<SelectObject>("selectionStart", "SelectObject");
    dialog.specifyCursorLocation = lookup.find<SpecifyLocation>("specifyCursorLocation", "SpecifyLocation");
}

// The table of the chosen characteristic into the dialog's table, its picture and name on the label.
void fillFrameTable(const FrameBlocks& blocks, NXOpen::BlockStyler::Label* label, NXOpen::BlockStyler::Tree* table);
// The host's values of what the blocks hold: the characteristic, and the zone shape, material
// modifier and datum material condition of the given enumeration.
NXOpen::Annotations::PmiFeatureControlFrameBuilder::FcfCharacteristic frameCharacteristic(const FrameBlocks& blocks);
NXOpen::Annotations::ToleranceZoneShape zoneShapeOf(NXOpen::BlockStyler::Enumeration* block);
NXOpen::Annotations::ToleranceMaterialModifier materialModifierOf(NXOpen::BlockStyler::Enumeration* block);
NXOpen::Annotations::DatumReferenceMaterialCondition datumConditionOf(NXOpen::BlockStyler::Enumeration* block);

// An empty item, then "A" to "H", on the three datum letter fields.
void setDatumLetterLists(const FrameBlocks& blocks);
// Each value field is enabled exactly while its toggle is on.
void enableFrameValueFields(const FrameBlocks& blocks);
// A click in a value cell copies a non-empty cell into the tolerance value; the row never stays
// selected.
void copyClickedCell(NXOpen::BlockStyler::StringBlock* value, NXOpen::BlockStyler::Tree* tree,
                     NXOpen::BlockStyler::Node* node, int column, bool selected);
// True when the tolerance value holds more than blanks; otherwise tells the user and answers false:
// a frame without a value states no tolerance.
bool frameValueGiven(const FrameBlocks& blocks);
// A new leader of the part's annotation manager with the frames' arrowhead, attachment and stub
// side, appended to the builder's leaders.
NXOpen::Annotations::LeaderData* addFrameLeader(NXOpen::Part& part, NXOpen::Annotations::LeaderBuilder& leaders);
// The row's zone shape, value and modifiers, then the primary, secondary and tertiary datum
// references, as the blocks hold them.
void fillFrameRow(const FrameBlocks& blocks, NXOpen::Annotations::FeatureControlFrameDataBuilder& row);
// Commits under an invisible mark of its own (deleted afterwards, also on failure), then names the
// command's mark "Feature Control Frame" and makes it visible.
void commitFrame(NXOpen::Session& session, NXOpen::Session::UndoMarkId mark, const char* commitMarkName,
                 NXOpen::Builder& builder);
// Undoes to the command's mark and deletes it: a failed build leaves no step in the undo list.
void abandonFrame(NXOpen::Session& session, NXOpen::Session::UndoMarkId mark);

// The whole drawing frame: leader at the first selected object (in the drawing view of a
// view-dependent curve), origin at the location, the row and datums. 0 when made; 1 after a
// message when the tolerance value is empty or nothing is selected for the leader. Throws on a failed build, after undoing it.
int createDraftingFrame(NXOpen::Session& session, const FrameBlocks& blocks);

}  // namespace zentrik
