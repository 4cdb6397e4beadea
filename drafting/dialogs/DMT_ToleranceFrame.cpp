#include "drafting/dialogs/DMT_ToleranceFrame.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "NXOpen/Annotations/AnnotationManager.hxx"
#include "NXOpen/Annotations/DraftingFeatureControlFrameBuilder.hxx"
#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Selection.hxx"
#include "common/DialogFrame.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/ToleranceTables.hpp"
#include "common/TreeNodes.hpp"
#include "uf/uf_object_types.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;
using NXOpen::Annotations::DraftingFeatureControlFrameBuilder;

Session* DMT_ToleranceFrame::theSession = nullptr;
UI* DMT_ToleranceFrame::theUI = nullptr;

namespace {

constexpr int kTableColumnWidth = 65;
constexpr const char* kNoLeaderObjectMessage = "请选择引线指向的对象";
constexpr const char* kFrameText = "<My Feature Control Frame>";
const std::vector<NXString> kDatumLetters = {"", "A", "B", "C", "D", "E", "F", "G", "H"};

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
        groupTTable = lookup.find<Group>("groupTTable", "Group");
        scrolledWindow = lookup.find<ScrolledWindow>("scrolledWindow", "ScrolledWindow");
        label0 = lookup.find<Label>("label0", "Label");
        tree_controlTable = lookup.find<Tree>("tree_controlTable", "Tree");
        groupType = lookup.find<Group>("groupType", "Group");
        group = lookup.find<Group>("group", "Group");
        enumTType = lookup.find<Enumeration>("enumTType", "Enumeration");
        enumAddPre = lookup.find<Enumeration>("enumAddPre", "Enumeration");
        stringTValue = lookup.find<StringBlock>("stringTValue", "String");
        enumAddPost = lookup.find<Enumeration>("enumAddPost", "Enumeration");
        group1 = lookup.find<Group>("group1", "Group");
        toggleFree = lookup.find<Toggle>("toggleFree", "Toggle");
        toggleTangentPlane = lookup.find<Toggle>("toggleTangentPlane", "Toggle");
        stringProjectValue = lookup.find<StringBlock>("stringProjectValue", "String");
        toggleCircleU = lookup.find<Toggle>("toggleCircleU", "Toggle");
        stringUValue = lookup.find<StringBlock>("stringUValue", "String");
        toggleProject = lookup.find<Toggle>("toggleProject", "Toggle");
        toggleStatistical = lookup.find<Toggle>("toggleStatistical", "Toggle");
        togglemax = lookup.find<Toggle>("togglemax", "Toggle");
        stringMax = lookup.find<StringBlock>("stringMax", "String");
        groupReference1 = lookup.find<Group>("groupReference1", "Group");
        stringDatum1 = lookup.find<StringBlock>("stringDatum1", "String");
        stringText1 = lookup.find<StringBlock>("stringText1", "String");
        enumPost1 = lookup.find<Enumeration>("enumPost1", "Enumeration");
        toggleFree1 = lookup.find<Toggle>("toggleFree1", "Toggle");
        toggleProjected1 = lookup.find<Toggle>("toggleProjected1", "Toggle");
        groupReference2 = lookup.find<Group>("groupReference2", "Group");
        stringDatum2 = lookup.find<StringBlock>("stringDatum2", "String");
        enumPost2 = lookup.find<Enumeration>("enumPost2", "Enumeration");
        stringText2 = lookup.find<StringBlock>("stringText2", "String");
        toggleFree2 = lookup.find<Toggle>("toggleFree2", "Toggle");
        toggleProjected2 = lookup.find<Toggle>("toggleProjected2", "Toggle");
        groupReference3 = lookup.find<Group>("groupReference3", "Group");
        stringDatum3 = lookup.find<StringBlock>("stringDatum3", "String");
        enumPost3 = lookup.find<Enumeration>("enumPost3", "Enumeration");
        stringText3 = lookup.find<StringBlock>("stringText3", "String");
        toggleFree3 = lookup.find<Toggle>("toggleFree3", "Toggle");
        toggleProjected3 = lookup.find<Toggle>("toggleProjected3", "Toggle");
        groupAction = lookup.find<Group>("groupAction", "Group");
        tree_control0 = lookup.find<Tree>("tree_control0", "Tree");
        pointStartP = lookup.find<UIBlock>("pointStartP", "point");
        selectionStart = lookup.find<SelectObject>("selectionStart", "SelectObject");
        pointLocation = lookup.find<UIBlock>("pointLocation", "point");
        specifyCursorLocation = lookup.find<SpecifyLocation>("specifyCursorLocation", "SpecifyLocation");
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
        zentrik::requireBlock(stringDatum1, "stringDatum1").SetListItems(kDatumLetters);
        zentrik::requireBlock(stringDatum2, "stringDatum2").SetListItems(kDatumLetters);
        zentrik::requireBlock(stringDatum3, "stringDatum3").SetListItems(kDatumLetters);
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

void DMT_ToleranceFrame::initiateUIForToggle() {
    zentrik::requireBlock(stringProjectValue, "stringProjectValue")
        .SetEnable(zentrik::requireBlock(toggleProject, "toggleProject").Value());
    zentrik::requireBlock(stringUValue, "stringUValue").SetEnable(zentrik::requireBlock(toggleCircleU, "toggleCircleU").Value());
    zentrik::requireBlock(stringMax, "stringMax").SetEnable(zentrik::requireBlock(togglemax, "togglemax").Value());
}

int DMT_ToleranceFrame::ok_cb() { return zentrik::guardCallback(theUI, 1, [&] { return createFCF(); }); }

void DMT_ToleranceFrame::OnSelectCallback(Tree* tree, Node* node, int column, bool selected) {
    if (tree == nullptr || node == nullptr) return;
    if (column != 0 && selected) {
        const NXString text = node->GetColumnDisplayText(column);
        // An empty cell holds no value: the value the user typed stays.
        if (!text.str().empty()) zentrik::requireBlock(stringTValue, "stringTValue").SetValue(text);
    }
    tree->SelectNode(node, false, false);
}

bool DMT_ToleranceFrame::OnPreSelectCallback(Tree*, Node*, int, bool) { return true; }

int DMT_ToleranceFrame::createFCF() {
    SelectObject& start = zentrik::requireBlock(selectionStart, "selectionStart");
    const std::vector<TaggedObject*> picked = start.GetSelectedObjects();
    auto* target = picked.empty() ? nullptr : dynamic_cast<DisplayableObject*>(picked.front());
    // The frame stands at the end of its leader: without an object there is nothing to place.
    if (target == nullptr) {
        uc1601(kNoLeaderObjectMessage, 1);
        return 1;
    }
    Part* part = theSession->Parts()->Work();
    if (part == nullptr) throw std::runtime_error("There is no work part");

    Session::UndoMarkId mark = theSession->SetUndoMark(Session::MarkVisibilityVisible, "Start");
    std::optional<Session::UndoMarkId> commitMark;
    try {
        zentrik::OwnedBuilder<DraftingFeatureControlFrameBuilder> builder(
            part->Annotations()->CreateDraftingFeatureControlFrameBuilder(nullptr));
        builder->Origin()->SetInferRelativeToGeometry(true);
        builder->Origin()->SetInferRelativeToGeometry(true);
        builder->Origin()->SetAnchor(Annotations::OriginBuilder::AlignmentPositionMidCenter);
        builder->Text()->SetText({kFrameText});
        theSession->SetUndoMarkName(mark, "Feature Control Frame Dialog");
        builder->Origin()->Plane()->SetPlaneMethod(Annotations::OriginBuilder::PlaneMethodModelView);
        builder->Origin()->SetInferRelativeToGeometry(true);

        Annotations::LeaderData* leader = part->Annotations()->CreateLeaderData();
        leader->SetArrowhead(Annotations::LeaderData::ArrowheadTypeFilledArrow);
        leader->SetVerticalAttachment(Annotations::LeaderData::VerticalAttachmentCenter);
        builder->Leader()->Leaders()->Append(leader);
        leader->SetStubSide(Annotations::LeaderData::StubSideRight);
        leader->Leader()->SetValue(target, nullptr, start.PickPoint());
        leader->Jogs()->Clear();

        builder->Origin()->Origin()->SetValue(
            nullptr, nullptr, zentrik::requireBlock(specifyCursorLocation, "specifyCursorLocation").CursorLocation());
        builder->Origin()->SetInferRelativeToGeometry(true);
        Annotations::FeatureControlFrameDataBuilder* data = builder->FeatureControlFrameDataList()->FindItem(0);
        builder->SetCharacteristic(getFCFCValue());

        data->SetZoneShape(getTZSValue(enumAddPre));
        data->SetToleranceValue(zentrik::requireBlock(stringTValue, "stringTValue").Value());
        data->SetMaterialModifier(getTMMValue(enumAddPost));
        data->SetFreeState(zentrik::requireBlock(toggleFree, "toggleFree").Value());
        data->SetTangentPlane(zentrik::requireBlock(toggleTangentPlane, "toggleTangentPlane").Value());
        const bool projected = zentrik::requireBlock(toggleProject, "toggleProject").Value();
        data->SetProjected(projected);
        stringProjectValue->SetEnable(projected);
        if (projected) data->SetProjectedValue(stringProjectValue->Value());
        const bool circleU = zentrik::requireBlock(toggleCircleU, "toggleCircleU").Value();
        data->SetCircleU(circleU);
        stringUValue->SetEnable(circleU);
        if (circleU) data->SetCircleUvalue(stringUValue->Value());
        data->SetStatisticalTolerance(zentrik::requireBlock(toggleStatistical, "toggleStatistical").Value());
        const bool maximum = zentrik::requireBlock(togglemax, "togglemax").Value();
        data->SetMaximumTolerance(maximum);
        stringMax->SetEnable(maximum);
        if (maximum) data->SetMaximumToleranceValue(stringMax->Value());

        Annotations::DatumReferenceBuilder* primary = data->PrimaryDatumReference();
        primary->SetLetter(zentrik::requireBlock(stringDatum1, "stringDatum1").Value());
        primary->SetMaterialCondition(getDRMCValue(enumPost1));
        primary->SetFreeState(zentrik::requireBlock(toggleFree1, "toggleFree1").Value());
        data->SetPrimaryDatumExtendedText(zentrik::requireBlock(stringText1, "stringText1").Value());
        primary->SetProjected(zentrik::requireBlock(toggleProjected1, "toggleProjected1").Value());

        Annotations::DatumReferenceBuilder* secondary = data->SecondaryDatumReference();
        secondary->SetLetter(zentrik::requireBlock(stringDatum2, "stringDatum2").Value());
        secondary->SetMaterialCondition(getDRMCValue(enumPost2));
        secondary->SetFreeState(zentrik::requireBlock(toggleFree2, "toggleFree2").Value());
        secondary->SetProjected(zentrik::requireBlock(toggleProjected2, "toggleProjected2").Value());
        data->SetSecondaryDatumExtendedText(zentrik::requireBlock(stringText2, "stringText2").Value());

        Annotations::DatumReferenceBuilder* tertiary = data->TertiaryDatumReference();
        tertiary->SetLetter(zentrik::requireBlock(stringDatum3, "stringDatum3").Value());
        tertiary->SetMaterialCondition(getDRMCValue(enumPost3));
        tertiary->SetFreeState(zentrik::requireBlock(toggleFree3, "toggleFree3").Value());
        tertiary->SetProjected(zentrik::requireBlock(toggleProjected3, "toggleProjected3").Value());
        data->SetTertiaryDatumExtendedText(zentrik::requireBlock(stringText3, "stringText3").Value());

        commitMark = theSession->SetUndoMark(Session::MarkVisibilityInvisible, "Feature Control Frame");
        builder->Commit();
        theSession->DeleteUndoMark(*commitMark, nullptr);
        commitMark.reset();
        theSession->SetUndoMarkName(mark, "Feature Control Frame");
        theSession->SetUndoMarkVisibility(mark, nullptr, Session::MarkVisibilityVisible);
        return 0;
    } catch (const std::exception&) {
        // A failed build leaves no step in the undo list; the builder is gone by now.
        if (commitMark) theSession->DeleteUndoMark(*commitMark, nullptr);
        theSession->UndoToMark(mark, nullptr);
        theSession->DeleteUndoMark(mark, nullptr);
        throw;
    }
}

PropertyList* DMT_ToleranceFrame::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

void DMT_ToleranceFrame::FillTreeList() {
    zentrik::fillToleranceTree(&zentrik::requireBlock(enumTType, "enumTType"), label0,
                               &zentrik::requireBlock(tree_controlTable, "tree_controlTable"));
}

void DMT_ToleranceFrame::deleteTreeNodes(Tree* tree) { zentrik::deleteAllTreeNodes(tree); }

void DMT_ToleranceFrame::removeZero(char* text) { zentrik::removeZero(text); }

bool DMT_ToleranceFrame::MakeFullPath(const char* fileName, std::string& fullPath) const {
    return zentrik::makeToleranceTablePath(fileName, fullPath);
}

Annotations::PmiFeatureControlFrameBuilder::FcfCharacteristic DMT_ToleranceFrame::getFCFCValue() {
    return zentrik::fcfCharacteristicOf(zentrik::enumerationValue(&zentrik::requireBlock(enumTType, "enumTType")));
}

Annotations::ToleranceZoneShape DMT_ToleranceFrame::getTZSValue(Enumeration* block) {
    return zentrik::toleranceZoneShapeOf(zentrik::enumerationValue(&zentrik::requireBlock(block, "enumAddPre")));
}

Annotations::ToleranceMaterialModifier DMT_ToleranceFrame::getTMMValue(Enumeration* block) {
    return zentrik::toleranceMaterialModifierOf(zentrik::enumerationValue(&zentrik::requireBlock(block, "enumAddPost")));
}

Annotations::DatumReferenceMaterialCondition DMT_ToleranceFrame::getDRMCValue(Enumeration* block) {
    return zentrik::datumMaterialConditionOf(zentrik::enumerationValue(&zentrik::requireBlock(block, "enumPost")));
}
