#include "drafting/dialogs/DMT_ToleranceFrame.hpp"

#include <memory>
#include <vector>

#include "NXOpen/Selection.hxx"
#include "common/DialogFrame.hpp"
#include "common/ToleranceTables.hpp"
#include "common/TreeNodes.hpp"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* DMT_ToleranceFrame::theSession = nullptr;
UI* DMT_ToleranceFrame::theUI = nullptr;

namespace {

constexpr int kTableColumnWidth = 65;

// What a drafting frame's leader may point to: points, lines, arcs, conics, splines, drafting
// objects and the edges and faces of bodies.
const std::vector<Selection::MaskTriple> kLeaderObjects = {
    {3, 0, 0}, {5, 0, 0}, {7, 0, 0}, {9, 0, 0}, {201, 0, 0}, {199, 0, 0}, {26, 0, 0},
    {25, 13, 0}, {25, 19, 0}, {25, 20, 0}, {25, 21, 0}};

}  // namespace

DMT_ToleranceFrame::DMT_ToleranceFrame() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "DMT_ToleranceFrame.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddOkHandler(make_callback(this, &DMT_ToleranceFrame::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &DMT_ToleranceFrame::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &DMT_ToleranceFrame::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &DMT_ToleranceFrame::dialogShown_cb));
}

DMT_ToleranceFrame::~DMT_ToleranceFrame() {
    delete theDialog;
    theDialog = nullptr;
}

int DMT_ToleranceFrame::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void DMT_ToleranceFrame::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        zentrik::findFrameDialogBlocks(lookup, *this);
        pointStartP = lookup.find<UIBlock>("pointStartP", "point");
        pointLocation = lookup.find<UIBlock>("pointLocation", "point");
        lookup.reportMissing();
        tree_controlTable->SetOnPreSelectHandler(make_callback(this, &DMT_ToleranceFrame::OnPreSelectCallback));
        tree_controlTable->SetOnSelectHandler(make_callback(this, &DMT_ToleranceFrame::OnSelectCallback));
    });
}

void DMT_ToleranceFrame::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        Tree& table = zentrik::requireBlock(tree_controlTable, "tree_controlTable");
        for (int column = 0; column < zentrik::kToleranceTreeColumns; ++column)
            if (!table.HasColumn(column)) table.InsertColumn(column, "", kTableColumnWidth);
        zentrik::setDatumLetterLists(frameBlocks());
        FillTreeList();
        initiateUIForToggle();
        std::unique_ptr<PropertyList> properties(zentrik::requireBlock(selectionStart, "selectionStart").GetProperties());
        properties->SetSelectionFilter("SelectionFilter", Selection::SelectionActionClearAndEnableSpecific, kLeaderObjects);
    });
}

int DMT_ToleranceFrame::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        initiateUIForToggle();
        if (block == enumTType) FillTreeList();
        return 0;
    });
}

void DMT_ToleranceFrame::initiateUIForToggle() { zentrik::enableFrameValueFields(frameBlocks()); }

int DMT_ToleranceFrame::ok_cb() { return zentrik::guardCallback(theUI, 1, [&] { return createFCF(); }); }

void DMT_ToleranceFrame::OnSelectCallback(Tree* tree, Node* node, int column, bool selected) {
    zentrik::copyClickedCell(stringTValue, tree, node, column, selected);
}

bool DMT_ToleranceFrame::OnPreSelectCallback(Tree*, Node*, int, bool) { return true; }

int DMT_ToleranceFrame::createFCF() { return zentrik::createDraftingFrame(*theSession, frameBlocks()); }

zentrik::FrameBlocks DMT_ToleranceFrame::frameBlocks() const { return zentrik::frameBlocksOf(*this); }

PropertyList* DMT_ToleranceFrame::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

void DMT_ToleranceFrame::FillTreeList() { zentrik::fillFrameTable(frameBlocks(), label0, tree_controlTable); }

void DMT_ToleranceFrame::deleteTreeNodes(Tree* tree) { zentrik::deleteAllTreeNodes(tree); }

void DMT_ToleranceFrame::removeZero(char* text) { zentrik::removeZero(text); }

bool DMT_ToleranceFrame::MakeFullPath(const char* fileName, std::string& fullPath) const {
    return zentrik::makeToleranceTablePath(fileName, fullPath);
}

Annotations::PmiFeatureControlFrameBuilder::FcfCharacteristic DMT_ToleranceFrame::getFCFCValue() {
    return zentrik::frameCharacteristic(frameBlocks());
}

Annotations::ToleranceZoneShape DMT_ToleranceFrame::getTZSValue(Enumeration* block) { return zentrik::zoneShapeOf(block); }

Annotations::ToleranceMaterialModifier DMT_ToleranceFrame::getTMMValue(Enumeration* block) { return zentrik::materialModifierOf(block); }

Annotations::DatumReferenceMaterialCondition DMT_ToleranceFrame::getDRMCValue(Enumeration* block) {
    return zentrik::datumConditionOf(block);
}
