/*
 * Creates a PMI feature control frame from a Block Styler dialog whose frame fields are shared
 * with other frame tools through frameBlocks(). initialize_cb finds the shared frame blocks and
 * this dialog's plane, coordinate system and association blocks. dialogShown_cb prepares the value
 * table, datum lists and selection filters. update_cb keeps the field enabling and the coordinate
 * system's visibility in step with the current choices, and refills the table when the tolerance
 * type changes. ok_cb runs createPMIFCF, which checks the input, sets an undo mark, configures a
 * PmiFeatureControlFrameBuilder and commits it, or abandons the mark on failure. Most other
 * methods only forward to shared helpers.
 */
#include "toolkit/pmi/MBD_PMIToleranceFrame.hpp"

#include <memory>
#include <stdexcept>
#include <vector>

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/Xform.hxx"
#include "common/DialogFrame.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/ToleranceTables.hpp"
#include "common/TreeNodes.hpp"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using NXOpen::Annotations::PmiFeatureControlFrameBuilder;

// These are shared by every instance and set again by each constructor.
Session* MBD_PMIToleranceFrame::theSession = nullptr;
UI* MBD_PMIToleranceFrame::theUI = nullptr;

namespace {

// This width is used only for table columns that are missing when the dialog is shown.
constexpr int kTableColumnWidth = 68;
// initiateUIForToggle shows the coordinate system block only when enumPlane holds this value.
constexpr int kUserDefinedPlane = 4;  // enumPlane's last member
constexpr const char* kNoCoordinateSystemMessage = "请指定坐标系";
constexpr const char* kFrameText = "<My Feature Control Frame>";

// What the leader may point to: points, lines, arcs, conics, splines and drafting objects.
const std::vector<Selection::MaskTriple> kLeaderObjects = {{3, 0, 0},   {5, 0, 0},   {7, 0, 0},  {9, 0, 0},
                                                           {201, 0, 0}, {199, 0, 0}, {26, 0, 0}, {25, 0, 0}};
// What the frame may be associated with: faces and edges of bodies among them.
const std::vector<Selection::MaskTriple> kAssociatedObjects = {{197, 0, 0}, {196, 0, 0}, {70, -1, 20}, {70, -1, 1},
                                                               {71, 0, 0},  {2, 0, 0},   {63, 0, 0}};

// The block's filter is replaced by exactly the given masks, because ClearAndEnableSpecific drops
// any types enabled before. The property list is released on return.
void setFilter(SelectObject* block, const char* blockId, const std::vector<Selection::MaskTriple>& masks) {
    std::unique_ptr<PropertyList> properties(zentrik::requireBlock(block, blockId).GetProperties());
    properties->SetSelectionFilter("SelectionFilter", Selection::SelectionActionClearAndEnableSpecific, masks);
}

}  // namespace

MBD_PMIToleranceFrame::MBD_PMIToleranceFrame() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "MBD_PMIToleranceFrame.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddOkHandler(make_callback(this, &MBD_PMIToleranceFrame::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &MBD_PMIToleranceFrame::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &MBD_PMIToleranceFrame::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &MBD_PMIToleranceFrame::dialogShown_cb));
}

MBD_PMIToleranceFrame::~MBD_PMIToleranceFrame() {
    delete theDialog;
    theDialog = nullptr;
}

int MBD_PMIToleranceFrame::Show() {
    // Show returns 0 whether or not showing the dialog fails.
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void MBD_PMIToleranceFrame::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        // The shared frame blocks are looked up first, in the same lookup, so reportMissing covers
        // them together with this dialog's own three.
        zentrik::findFrameDialogBlocks(lookup, *this);
        enumPlane = lookup.find<Enumeration>("enumPlane", "Enumeration");
        coord_system0 = lookup.find<SpecifyCSYS>("coord_system0", "SpecifyCSYS");
        selectionAssociate = lookup.find<SelectObject>("selectionAssociate", "SelectObject");
        lookup.reportMissing();
        // The table handlers are attached only after every block has been looked up.
        tree_controlTable->SetOnPreSelectHandler(make_callback(this, &MBD_PMIToleranceFrame::OnPreSelectCallback));
        tree_controlTable->SetOnSelectHandler(make_callback(this, &MBD_PMIToleranceFrame::OnSelectCallback));
    });
}

void MBD_PMIToleranceFrame::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        Tree& table = zentrik::requireBlock(tree_controlTable, "tree_controlTable");
        // Only missing columns are inserted, so showing the dialog again does not add duplicates.
        for (int column = 0; column < zentrik::kToleranceTreeColumns; ++column)
            if (!table.HasColumn(column)) table.InsertColumn(column, "", kTableColumnWidth);
        table.Focus();
        zentrik::setDatumLetterLists(frameBlocks());
        FillTreeList();
        initiateUIForToggle();
        // The filters are set only here; update_cb never touches them.
        setFilter(selectionStart, "selectionStart", kLeaderObjects);
        setFilter(selectionAssociate, "selectionAssociate", kAssociatedObjects);
    });
}

int MBD_PMIToleranceFrame::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        // This runs on every change, whichever block changed, so the enabled fields and the
        // coordinate system's visibility always follow the current values.
        initiateUIForToggle();
        // The value table depends only on the tolerance type, so it is refilled only when that
        // enumeration changes.
        if (block == enumTType) FillTreeList();
        return 0;
    });
}

void MBD_PMIToleranceFrame::initiateUIForToggle() {
    zentrik::enableFrameValueFields(frameBlocks());
    // For example, with enumPlane at 4 the coordinate system block is shown, and with any other
    // value it is hidden.
    zentrik::requireBlock(coord_system0, "coord_system0")
        .SetShow(zentrik::enumerationValue(&zentrik::requireBlock(enumPlane, "enumPlane")) == kUserDefinedPlane);
}

// createPMIFCF returns 1 when input is missing; in a Block Styler OK handler, a nonzero result
// keeps the dialog open.
int MBD_PMIToleranceFrame::ok_cb() { return zentrik::guardCallback(theUI, 1, [&] { return createPMIFCF(); }); }

void MBD_PMIToleranceFrame::OnSelectCallback(Tree* tree, Node* node, int column, bool selected) {
    // A clicked table cell is copied into the stringTValue field by the shared helper.
    zentrik::copyClickedCell(stringTValue, tree, node, column, selected);
}

// Every preselection is accepted.
bool MBD_PMIToleranceFrame::OnPreSelectCallback(Tree*, Node*, int, bool) { return true; }

CartesianCoordinateSystem* MBD_PMIToleranceFrame::userPlaneSystem() const {
    const std::vector<TaggedObject*> selected = zentrik::requireBlock(coord_system0, "coord_system0").GetSelectedObjects();
    // The first selected object is used only when it is a Cartesian coordinate system; otherwise
    // the dynamic_cast gives null and the caller treats it as no plane.
    return selected.empty() ? nullptr : dynamic_cast<CartesianCoordinateSystem*>(selected.front());
}

int MBD_PMIToleranceFrame::createPMIFCF() {
    // This check happens before any undo mark or builder exists, so a missing value leaves the
    // part untouched.
    if (!zentrik::frameValueGiven(frameBlocks())) return 1;
    const int plane = zentrik::enumerationValue(&zentrik::requireBlock(enumPlane, "enumPlane"));
    // Any enumeration value outside the range from PlaneMethodModelView to PlaneMethodYZ counts as
    // user-defined. Values inside the range are cast straight to a plane method below, so the
    // enumeration's order must follow the host's enum.
    const bool userDefined = plane < Annotations::OriginBuilder::PlaneMethodModelView || plane > Annotations::OriginBuilder::PlaneMethodYZ;
    // A user-defined plane is placed by its coordinate system: without one there is no plane.
    CartesianCoordinateSystem* planeSystem = userDefined ? userPlaneSystem() : nullptr;
    if (userDefined && planeSystem == nullptr) {
        // The message box is shown, and the 1 keeps the dialog open so the user can pick a
        // coordinate system.
        uc1601(kNoCoordinateSystemMessage, 1);
        return 1;
    }
    Part* part = theSession->Parts()->Work();
    if (part == nullptr) throw std::runtime_error("There is no work part");

    // The mark is set before the builder exists, so abandonFrame can roll back everything done
    // after it.
    const Session::UndoMarkId mark = theSession->SetUndoMark(Session::MarkVisibilityVisible, "Create PMI Tolerance");
    try {
        // OwnedBuilder destroys the builder when this scope ends, whether the frame is committed
        // or an exception leaves the block.
        zentrik::OwnedBuilder<PmiFeatureControlFrameBuilder> builder(part->Annotations()->CreatePmiFeatureControlFrameBuilder(nullptr));
        builder->Origin()->SetInferRelativeToGeometry(true);
        builder->Origin()->SetInferRelativeToGeometry(true);
        builder->Origin()->SetAnchor(Annotations::OriginBuilder::AlignmentPositionMidCenter);
        builder->Text()->SetText({kFrameText});
        theSession->SetUndoMarkName(mark, "create PMI Tolerance");
        if (userDefined) {
            builder->Origin()->Plane()->SetPlaneMethod(Annotations::OriginBuilder::PlaneMethodUserDefined);
            // The plane follows the chosen coordinate system through an Xform that updates after
            // modeling.
            Xform* placement = part->Xforms()->CreateXform(planeSystem, SmartObject::UpdateOptionAfterModeling);
            builder->Origin()->Plane()->SetUserDefinedPlane(placement);
        } else {
            // This cast relies on the range test above, so only values between ModelView and YZ
            // reach it.
            builder->Origin()->Plane()->SetPlaneMethod(static_cast<Annotations::OriginBuilder::PlaneMethod>(plane));
        }
        builder->Origin()->SetInferRelativeToGeometry(true);

        Annotations::LeaderData* leader = zentrik::addFrameLeader(*part, *builder->Leader());
        SelectObject& start = zentrik::requireBlock(selectionStart, "selectionStart");
        const std::vector<TaggedObject*> picked = start.GetSelectedObjects();
        // With nothing picked the leader points to nothing.
        if (auto* target = picked.empty() ? nullptr : dynamic_cast<DisplayableObject*>(picked.front()))
            leader->Leader()->SetValue(target, nullptr, start.PickPoint());
        // Clearing the jogs keeps the leader a straight line from its target to the frame.
        leader->Jogs()->Clear();

        // The frame's origin is the cursor location picked in the dialog and is tied to no object.
        builder->Origin()->Origin()->SetValue(
            nullptr, nullptr, zentrik::requireBlock(specifyCursorLocation, "specifyCursorLocation").CursorLocation());
        builder->Origin()->SetInferRelativeToGeometry(true);
        // Row 0 is the builder's first frame row; fillFrameRow writes the dialog's values into it
        // below.
        Annotations::FeatureControlFrameDataBuilder* row = builder->FeatureControlFrameDataList()->FindItem(0);

        std::vector<NXObject*> associated;
        // Only picks that are NXObjects are kept, and they are added in one call only when at
        // least one remains.
        for (TaggedObject* object : zentrik::requireBlock(selectionAssociate, "selectionAssociate").GetSelectedObjects())
            if (auto* nxObject = dynamic_cast<NXObject*>(object)) associated.push_back(nxObject);
        if (!associated.empty()) builder->AssociatedObjects()->Nxobjects()->Add(associated);

        builder->SetCharacteristic(getFCFCValue());
        zentrik::fillFrameRow(frameBlocks(), *row);
        // The frame is committed under the mark set above, and a return of 0 lets the dialog
        // close.
        zentrik::commitFrame(*theSession, mark, "MBD Tolerance Frame", *builder);
        return 0;
    } catch (const std::exception&) {
        // The builder is gone by now.
        zentrik::abandonFrame(*theSession, mark);
        // The exception is rethrown so ok_cb's guard can report it after the undo mark has been
        // cleaned up.
        throw;
    }
}

int MBD_PMIToleranceFrame::createFCF() { return zentrik::createDraftingFrame(*theSession, frameBlocks()); }

// The block pointers are gathered afresh on each call, so the helpers always see the current
// blocks.
zentrik::FrameBlocks MBD_PMIToleranceFrame::frameBlocks() const { return zentrik::frameBlocksOf(*this); }

PropertyList* MBD_PMIToleranceFrame::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

void MBD_PMIToleranceFrame::FillTreeList() { zentrik::fillFrameTable(frameBlocks(), label0, tree_controlTable); }

void MBD_PMIToleranceFrame::deleteTreeNodes(Tree* tree) { zentrik::deleteAllTreeNodes(tree); }

void MBD_PMIToleranceFrame::removeZero(char* text) { zentrik::removeZero(text); }

bool MBD_PMIToleranceFrame::MakeFullPath(const char* fileName, std::string& fullPath) const {
    return zentrik::makeToleranceTablePath(fileName, fullPath);
}

// The characteristic is derived from the dialog's current frame values by the shared helper.
Annotations::PmiFeatureControlFrameBuilder::FcfCharacteristic MBD_PMIToleranceFrame::getFCFCValue() {
    return zentrik::frameCharacteristic(frameBlocks());
}

Annotations::ToleranceZoneShape MBD_PMIToleranceFrame::getTZSValue(Enumeration* block) { return zentrik::zoneShapeOf(block); }

Annotations::ToleranceMaterialModifier MBD_PMIToleranceFrame::getTMMValue(Enumeration* block) { return zentrik::materialModifierOf(block); }

Annotations::DatumReferenceMaterialCondition MBD_PMIToleranceFrame::getDRMCValue(Enumeration* block) {
    return zentrik::datumConditionOf(block);
}
