/*
 * Carries out the steps the PMI and drawing feature control frame dialogs share, reading each
 * block through requireBlock together with the block id the dialogs use. Small mappers turn
 * enumeration values into the host's frame kinds. fillFrameRow uses those mappers, the toggles and
 * the string fields to fill one frame row and its three datum references. createDraftingFrame
 * first checks the tolerance value and the leader object, then opens a visible "Start" undo mark.
 * It then builds the frame through an owned builder, adds the leader with addFrameLeader, fills
 * the row and finishes with commitFrame, or, on a std::exception, undoes to the mark with
 * abandonFrame and rethrows.
 */
#include "common/FeatureControlFrameCommands.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/DraftingFeatureControlFrameBuilder.hxx"
#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Drawings/DraftingCurve.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/View.hxx"
#include "NXOpen/PartCollection.hxx"
#include "common/BlankTrimming.hpp"
#include "common/DialogFrame.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/ToleranceTables.hpp"
#include "uf/uf_ui.h"
#include "uf/uf_view.h"

namespace zentrik {

namespace {

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shown when the leader selection is empty or holds no displayable object; createDraftingFrame
// then returns 1.
constexpr const char* kNoLeaderObjectMessage = "请选择引线指向的对象";
// Shown by frameValueGiven when the tolerance value holds nothing but blanks.
constexpr const char* kNoValueMessage = "请输入公差值";
constexpr const char* kFrameText = "<My Feature Control Frame>";
// The name the command's undo mark takes once commitFrame has committed.
constexpr const char* kDoneMarkName = "Feature Control Frame";
// The first item is empty, so a datum letter field can hold no letter; the other eight follow in
// this order.
const std::vector<NXString> kDatumLetters = {"", "A", "B", "C", "D", "E", "F", "G", "H"};
// These id tables are indexed by datum position (0 primary, 1 secondary, 2 tertiary), matching
// FrameBlocks::datums, and each id is passed to requireBlock along with its block.
constexpr const char* kDatumLetterIds[3] = {"stringDatum1", "stringDatum2", "stringDatum3"};
constexpr const char* kExtendedTextIds[3] = {"stringText1", "stringText2", "stringText3"};
constexpr const char* kConditionIds[3] = {"enumPost1", "enumPost2", "enumPost3"};
constexpr const char* kFreeStateIds[3] = {"toggleFree1", "toggleFree2", "toggleFree3"};
constexpr const char* kProjectedIds[3] = {"toggleProjected1", "toggleProjected2", "toggleProjected3"};

// The drawing view a view-dependent drafting curve lies in. Null when the host cannot say, the
// curve lies in no view, its view has no name or no view has that name.
View* viewOfCurve(const Drawings::DraftingCurve& curve) {
    // Only dependent == 1 with a non-empty name leads on to the view lookup; any nonzero status
    // ends it with null.
    int dependent = 0;
    // One more than MAX_ENTITY_NAME_SIZE leaves room for the terminating zero.
    char name[MAX_ENTITY_NAME_SIZE + 1] = "";
    if (uc6409(curve.Tag(), &dependent, name) != 0 || dependent != 1 || name[0] == '\0') return nullptr;
    tag_t view = NULL_TAG;
    if (UF_VIEW_ask_tag_of_view_name(name, &view) != 0 || view == NULL_TAG) return nullptr;
    // dynamic_cast gives null when the tagged object is not a View, and the leader then takes no
    // view.
    return dynamic_cast<View*>(NXObjectManager::Get(view));
}

// The toggle's state, read through requireBlock with the id it is known by.
bool on(Toggle* toggle, const char* id) { return requireBlock(toggle, id).Value(); }

// A value field follows its toggle; its text goes to the row only while the toggle is on.
template <typename SetOn, typename SetValue>
void optionalValue(Toggle* toggle, const char* toggleId, StringBlock* field, const char* fieldId, SetOn setOn, SetValue setValue) {
    const bool enabled = on(toggle, toggleId);
    setOn(enabled);
    // The field's enabled state always follows the toggle, but the row's value setter runs only
    // while the toggle is on.
    requireBlock(field, fieldId).SetEnable(enabled);
    if (enabled) setValue(field->Value());
}

void fillDatum(const DatumReferenceBlocks& blocks, int index, Annotations::DatumReferenceBuilder& datum) {
    // index chooses the id set: fillDatum(blocks.datums[1], 1, ...) checks its blocks under
    // stringDatum2, enumPost2 and toggleFree2.
    datum.SetLetter(requireBlock(blocks.letter, kDatumLetterIds[index]).Value());
    datum.SetMaterialCondition(datumMaterialConditionOf(enumerationValue(&requireBlock(blocks.materialCondition, kConditionIds[index]))));
    datum.SetFreeState(on(blocks.freeState, kFreeStateIds[index]));
}

}  // namespace

void fillFrameTable(const FrameBlocks& blocks, Label* label, Tree* table) {
    // The characteristic enumeration decides what fillToleranceTree writes into tree_controlTable
    // and the label.
    fillToleranceTree(&requireBlock(blocks.characteristic, "enumTType"), label, &requireBlock(table, "tree_controlTable"));
}

Annotations::PmiFeatureControlFrameBuilder::FcfCharacteristic frameCharacteristic(const FrameBlocks& blocks) {
    return fcfCharacteristicOf(enumerationValue(&requireBlock(blocks.characteristic, "enumTType")));
}

// Unlike frameCharacteristic, these three mappers take the enumeration itself rather than
// FrameBlocks; each still checks it under one fixed id.
Annotations::ToleranceZoneShape zoneShapeOf(Enumeration* block) {
    return toleranceZoneShapeOf(enumerationValue(&requireBlock(block, "enumAddPre")));
}

Annotations::ToleranceMaterialModifier materialModifierOf(Enumeration* block) {
    return toleranceMaterialModifierOf(enumerationValue(&requireBlock(block, "enumAddPost")));
}

Annotations::DatumReferenceMaterialCondition datumConditionOf(Enumeration* block) {
    return datumMaterialConditionOf(enumerationValue(&requireBlock(block, "enumPost")));
}

void setDatumLetterLists(const FrameBlocks& blocks) {
    // Each of the three letter fields gets the same nine items, the empty one first.
    for (int index = 0; index < 3; ++index) requireBlock(blocks.datums[index].letter, kDatumLetterIds[index]).SetListItems(kDatumLetters);
}

void enableFrameValueFields(const FrameBlocks& blocks) {
    // Only the enabled states change here; the values stay in their fields, and fillFrameRow reads
    // them only while their toggles are on.
    requireBlock(blocks.projectedValue, "stringProjectValue").SetEnable(on(blocks.projected, "toggleProject"));
    requireBlock(blocks.circleUValue, "stringUValue").SetEnable(on(blocks.circleU, "toggleCircleU"));
    requireBlock(blocks.maximumValue, "stringMax").SetEnable(on(blocks.maximum, "togglemax"));
}

void copyClickedCell(StringBlock* value, Tree* tree, Node* node, int column, bool selected) {
    // With no tree or no node there is nothing to copy and nothing to deselect.
    if (tree == nullptr || node == nullptr) return;
    // Column 0 is never copied, and neither is a click reported as not selected; both still reach
    // the deselection below.
    if (column != 0 && selected) {
        const NXString text = node->GetColumnDisplayText(column);
        // An empty cell holds no value: the value the user typed stays.
        if (!text.str().empty()) requireBlock(value, "stringTValue").SetValue(text);
    }
    // Runs for every click, whether or not a value was copied, so no row stays selected.
    tree->SelectNode(node, false, false);
}

bool frameValueGiven(const FrameBlocks& blocks) {
    // The test is made on a trimmed copy: "  " counts as empty, while " 0.05 " passes and
    // fillFrameRow later sends the field's text as it stands.
    std::string value = requireBlock(blocks.value, "stringTValue").Value().str();
    if (!trimBlanks(value).empty()) return true;
    uc1601(kNoValueMessage, 1);
    return false;
}

Annotations::LeaderData* addFrameLeader(Part& part, Annotations::LeaderBuilder& leaders) {
    Annotations::LeaderData* leader = part.Annotations()->CreateLeaderData();
    leader->SetArrowhead(Annotations::LeaderData::ArrowheadTypeFilledArrow);
    leader->SetVerticalAttachment(Annotations::LeaderData::VerticalAttachmentCenter);
    // The leader that was appended is the one returned, so the caller sets its target on the
    // list's own entry.
    leaders.Leaders()->Append(leader);
    leader->SetStubSide(Annotations::LeaderData::StubSideRight);
    return leader;
}

void fillFrameRow(const FrameBlocks& blocks, Annotations::FeatureControlFrameDataBuilder& row) {
    // The row's own fields come from the frame-level blocks; the datum blocks follow below.
    row.SetZoneShape(zoneShapeOf(blocks.zoneShape));
    row.SetToleranceValue(requireBlock(blocks.value, "stringTValue").Value());
    row.SetMaterialModifier(materialModifierOf(blocks.modifier));
    row.SetFreeState(on(blocks.freeState, "toggleFree"));
    row.SetTangentPlane(on(blocks.tangentPlane, "toggleTangentPlane"));
    // Projected, circle U and maximum each pair a toggle with a value field: the flag is always
    // written, but the text only while the toggle is on.
    optionalValue(blocks.projected, "toggleProject", blocks.projectedValue, "stringProjectValue",
                  [&](bool enabled) { row.SetProjected(enabled); }, [&](const NXString& text) { row.SetProjectedValue(text); });
    optionalValue(blocks.circleU, "toggleCircleU", blocks.circleUValue, "stringUValue",
                  [&](bool enabled) { row.SetCircleU(enabled); }, [&](const NXString& text) { row.SetCircleUvalue(text); });
    row.SetStatisticalTolerance(on(blocks.statistical, "toggleStatistical"));
    optionalValue(blocks.maximum, "togglemax", blocks.maximumValue, "stringMax",
                  [&](bool enabled) { row.SetMaximumTolerance(enabled); },
                  [&](const NXString& text) { row.SetMaximumToleranceValue(text); });

    // The primary datum's projection belongs to the datum, as the other two datums' do.
    fillDatum(blocks.datums[0], 0, *row.PrimaryDatumReference());
    row.SetPrimaryDatumExtendedText(requireBlock(blocks.datums[0].extendedText, kExtendedTextIds[0]).Value());
    row.PrimaryDatumReference()->SetProjected(on(blocks.datums[0].projected, kProjectedIds[0]));

    // The secondary and tertiary datums set their projection before their extended text; each
    // datum reads its own ids through its index.
    fillDatum(blocks.datums[1], 1, *row.SecondaryDatumReference());
    row.SecondaryDatumReference()->SetProjected(on(blocks.datums[1].projected, kProjectedIds[1]));
    row.SetSecondaryDatumExtendedText(requireBlock(blocks.datums[1].extendedText, kExtendedTextIds[1]).Value());

    fillDatum(blocks.datums[2], 2, *row.TertiaryDatumReference());
    row.TertiaryDatumReference()->SetProjected(on(blocks.datums[2].projected, kProjectedIds[2]));
    row.SetTertiaryDatumExtendedText(requireBlock(blocks.datums[2].extendedText, kExtendedTextIds[2]).Value());
}

void commitFrame(Session& session, Session::UndoMarkId mark, const char* commitMarkName, Builder& builder) {
    // A separate invisible mark wraps only the commit and is deleted on both paths, so only the
    // command's own mark stays in the undo list.
    const Session::UndoMarkId commitMark = session.SetUndoMark(Session::MarkVisibilityInvisible, commitMarkName);
    try {
        builder.Commit();
    } catch (...) {
        // The commit mark is dropped and the exception goes on to the caller, which still holds
        // the outer mark for abandonFrame.
        session.DeleteUndoMark(commitMark, nullptr);
        throw;
    }
    session.DeleteUndoMark(commitMark, nullptr);
    // Renaming and showing the outer mark turns the finished frame into one visible undo step
    // named kDoneMarkName.
    session.SetUndoMarkName(mark, kDoneMarkName);
    session.SetUndoMarkVisibility(mark, nullptr, Session::MarkVisibilityVisible);
}

void abandonFrame(Session& session, Session::UndoMarkId mark) {
    // Rolls back everything done since the mark, then removes the mark so no empty step is left.
    session.UndoToMark(mark, nullptr);
    session.DeleteUndoMark(mark, nullptr);
}

int createDraftingFrame(Session& session, const FrameBlocks& blocks) {
    // Both checks come before any undo mark is set, so a return of 1 leaves the session as it was.
    if (!frameValueGiven(blocks)) return 1;
    SelectObject& start = requireBlock(blocks.leaderObject, "selectionStart");
    const std::vector<TaggedObject*> picked = start.GetSelectedObjects();
    // Only the first selected object is used; a first selection that is not a DisplayableObject
    // counts as none.
    auto* target = picked.empty() ? nullptr : dynamic_cast<DisplayableObject*>(picked.front());
    // The frame stands at the end of its leader: without an object there is nothing to place.
    if (target == nullptr) {
        uc1601(kNoLeaderObjectMessage, 1);
        return 1;
    }
    Part* part = session.Parts()->Work();
    // Thrown before the mark exists, so nothing has to be undone for it.
    if (part == nullptr) throw std::runtime_error("There is no work part");

    // From here on, any std::exception undoes to this mark before it is rethrown.
    const Session::UndoMarkId mark = session.SetUndoMark(Session::MarkVisibilityVisible, "Start");
    try {
        OwnedBuilder<Annotations::DraftingFeatureControlFrameBuilder> builder(
            part->Annotations()->CreateDraftingFeatureControlFrameBuilder(nullptr));
        builder->Origin()->SetInferRelativeToGeometry(true);
        builder->Origin()->SetInferRelativeToGeometry(true);
        builder->Origin()->SetAnchor(Annotations::OriginBuilder::AlignmentPositionMidCenter);
        builder->Text()->SetText({kFrameText});
        // The mark is renamed while the frame is being built; commitFrame renames it again on
        // success.
        session.SetUndoMarkName(mark, "Feature Control Frame Dialog");
        builder->Origin()->Plane()->SetPlaneMethod(Annotations::OriginBuilder::PlaneMethodModelView);
        builder->Origin()->SetInferRelativeToGeometry(true);

        Annotations::LeaderData* leader = addFrameLeader(*part, *builder->Leader());
        // A curve of a drawing view takes its leader in that view.
        auto* curve = dynamic_cast<Drawings::DraftingCurve*>(target);
        // A target that is not a curve, or a curve viewOfCurve cannot place, gets a null view; the
        // selection's pick point places the leader end.
        leader->Leader()->SetValue(target, curve ? viewOfCurve(*curve) : nullptr, start.PickPoint());
        leader->Jogs()->Clear();

        // The origin is a bare cursor location, with no object and no view, taken from
        // specifyCursorLocation.
        builder->Origin()->Origin()->SetValue(nullptr, nullptr, requireBlock(blocks.location, "specifyCursorLocation").CursorLocation());
        builder->Origin()->SetInferRelativeToGeometry(true);
        // Only item 0, the builder's first row, is filled.
        Annotations::FeatureControlFrameDataBuilder* row = builder->FeatureControlFrameDataList()->FindItem(0);
        builder->SetCharacteristic(frameCharacteristic(blocks));
        fillFrameRow(blocks, *row);
        // 0 is returned only after commitFrame has named the mark and made it visible.
        commitFrame(session, mark, "Feature Control Frame", *builder);
        return 0;
    } catch (const std::exception&) {
        // The builder is gone by now.
        abandonFrame(session, mark);
        // The caller sees the failure with the session already back at the mark and the mark
        // deleted.
        throw;
    }
}

}  // namespace zentrik
