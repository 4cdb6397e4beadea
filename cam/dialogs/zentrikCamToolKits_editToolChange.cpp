/*
 * Runs the tool-change dialog. Once initialize_cb has found its blocks, apply_cb (which ok_cb also
 * runs) reads the tool number and adjust register and keeps only the selected navigator nodes that
 * are operations. It opens a builder for each of them in the work part's operation collection.
 * Operations with a builder get both values written and committed one at a time, while those
 * without one are gathered and named together in one message at the end. The answer is 0 when at
 * least one operation was updated, otherwise 1.
 */
#include "cam/dialogs/zentrikCamToolKits_editToolChange.hpp"

#include <stdexcept>
#include <vector>

#include "NXOpen/CAM/CAMSetup.hxx"
#include "NXOpen/CAM/Operation.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "cam/dialogs/NavigatorSelection.hpp"
#include "cam/dialogs/OperationBuilders.hpp"
#include "common/DialogFrame.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shared by every instance; each constructor sets them again from the running session.
Session* zentrikCamToolKits_editToolChange::theSession = nullptr;
UI* zentrikCamToolKits_editToolChange::theUI = nullptr;

namespace {

// Shown when none of the selected navigator nodes is an operation.
constexpr const char* kSelectOperations = "请选择加工操作进行";
// Operations whose kind has no tool-change builder are named, so the user knows they were left.
constexpr const char* kKindsLeftUnchanged = "以下加工操作的类型不能设置换刀号，未作修改：";

// Joins the names with the ideographic comma, with no separator before the first. Operations A, B,
// C give "A、B、C", and an empty list gives an empty string.
std::string joinedNames(const std::vector<CAM::Operation*>& operations) {
    std::string names;
    for (const CAM::Operation* operation : operations) names += (names.empty() ? "" : "、") + operation->Name().str();
    return names;
}

}  // namespace

// Every handler is registered on the dialog loaded from the dlx file before Show. The blocks
// themselves are looked up later, in initialize_cb.
zentrikCamToolKits_editToolChange::zentrikCamToolKits_editToolChange() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikCamToolKits_editToolChange.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikCamToolKits_editToolChange::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikCamToolKits_editToolChange::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikCamToolKits_editToolChange::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikCamToolKits_editToolChange::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikCamToolKits_editToolChange::dialogShown_cb));
}

// The dialog belongs to this object. Every block pointer taken from it stops being valid here.
zentrikCamToolKits_editToolChange::~zentrikCamToolKits_editToolChange() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikCamToolKits_editToolChange::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

PropertyList* zentrikCamToolKits_editToolChange::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

// layoutComplete_ is set only after reportMissing returns without throwing, so apply_cb refuses to
// run on block pointers that were never looked up.
void zentrikCamToolKits_editToolChange::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        groupOutput = lookup.find<Group>("groupOutput", "Group");
        integerNumber = lookup.find<IntegerBlock>("integerNumber", "Integer");
        integeradust = lookup.find<IntegerBlock>("integeradust", "Integer");
        toggleGenerate = lookup.find<Toggle>("toggleGenerate", "Toggle");
        lookup.reportMissing();
        layoutComplete_ = true;
    });
}

void zentrikCamToolKits_editToolChange::dialogShown_cb() {}

int zentrikCamToolKits_editToolChange::update_cb(UIBlock* /*block*/) { return 0; }

// OK does exactly the work of Apply and passes on apply_cb's answer.
int zentrikCamToolKits_editToolChange::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikCamToolKits_editToolChange::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        // Stops before any block pointer is read when initialize_cb did not get as far as setting
        // the flag.
        if (!layoutComplete_) throw std::runtime_error("The dialog layout lacks blocks of the tool-change command");
        zentrik::UfSession ufSession;
        const int toolNumber = integerNumber->Value();
        const int adjustRegister = integeradust->Value();

        std::vector<tag_t> nodes;
        // A non-zero status from the navigator query is passed straight back, before anything is
        // changed.
        const int status = zentrik::askSelectedNodes(nodes);
        if (status != 0) return status;
        std::vector<CAM::Operation*> operations;
        // Nodes that are not operations, program groups for example, are dropped without a
        // message. Only an empty result draws one.
        for (tag_t node : nodes)
            if (auto* operation = dynamic_cast<CAM::Operation*>(NXObjectManager::Get(node))) operations.push_back(operation);
        if (operations.empty()) {
            uc1601(kSelectOperations, 1);
            return 1;
        }

        // The work part is fetched only after the selection has been checked.
        Part* workPart = theSession->Parts()->Work();
        if (workPart == nullptr) throw std::runtime_error("没有工作部件");
        CAM::OperationCollection& collection = *workPart->CAMSetup()->CAMOperationCollection();
        std::size_t updated = 0;
        std::vector<CAM::Operation*> leftUnchanged;
        for (CAM::Operation* operation : operations) {
            // A false builder means the operation's kind has no tool-change builder, so the
            // operation is recorded and the loop moves on.
            zentrik::OwnedOperationBuilder builder = zentrik::openOperationBuilder(collection, *operation);
            if (!builder) {
                leftUnchanged.push_back(operation);
                continue;
            }
            builder->ToolChangeSetting()->Number()->SetValue(toolNumber);
            builder->ToolChangeSetting()->AdjustRegister()->SetValue(adjustRegister);
            // Each operation is committed on its own, so operations committed earlier stay changed
            // if a later one throws.
            builder->Commit();
            ++updated;
        }
        // For example, with three operations selected and one of them lacking a builder, two are
        // committed, the third is named in the message, and the answer is 0.
        if (!leftUnchanged.empty()) uc1601((kKindsLeftUnchanged + joinedNames(leftUnchanged)).c_str(), 1);
        return updated > 0 ? 0 : 1;
    });
}
