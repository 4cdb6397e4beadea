/*
 * Runs the tool-path rename dialog: an enumeration picks one of three ways of renaming the
 * operations selected in the operation navigator, and only that way's text fields are shown.
 * initialize_cb must find every block before any other callback touches one, which layoutComplete_
 * records and requireLayout enforces. Apply, and OK through it, dispatches on the enumeration: one
 * new name for a single operation, find and replace over the selection, or a master name plus a
 * sequence number. An NXException from the host while renaming is shown and answers 1, keeping the
 * dialog open.
 */
#include "cam/dialogs/zentrikCamToolKits_renamePath.hpp"

#include <stdexcept>

#include "NXOpen/CAM/Operation.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "cam/dialogs/CamNameError.hpp"
#include "cam/dialogs/CamRenaming.hpp"
#include "cam/dialogs/NavigatorSelection.hpp"
#include "cam/programs/SequenceName.hpp"
#include "common/DialogFrame.hpp"
#include "uf/uf_obj.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikCamToolKits_renamePath::theSession = nullptr;
UI* zentrikCamToolKits_renamePath::theUI = nullptr;

namespace {

// Item numbers of enumRenameOption.
enum RenameOption { RenameOne = 0, RenameFindReplace = 1, RenameSequence = 2 };

constexpr const char* kSelectOnlyOne = "请选择一个加工刀路进行重命名";
constexpr const char* kSelectOneForNewName = "请选中一加工刀路进行重命名";
constexpr const char* kNotAnOperationForNewName = "请选择加工刀路！";
constexpr const char* kNewNameEmpty = "你指定的新加工刀路名称不能为空";
constexpr const char* kSelectOne = "请选中一刀路进行重命名";
constexpr const char* kNotAnOperation = "请选择刀路！";
constexpr const char* kMasterNameEmpty = "你指定的刀路主名称不能为空";
constexpr const char* kDuplicateName = "已经有了相同的名称！";
// Refusals of inputs the command cannot carry out safely.
constexpr const char* kMasterNameTooLong = "刀路主名称太长，加上序号后超出了名称的长度限制";
// The find-and-replace wording for tool paths; the inner pair fills CamFindReplaceTexts, the
// text-not-in-name refusal first and the name-too-long one second.
constexpr zentrik::CamRenameTexts kRenameTexts = {
    "你指定的查找刀路名称不能为空", "你指定的替换刀路名称不能为空", kSelectOne, kNotAnOperation,
    {"指定的查找字符串不在刀路名称中", "替换后的刀路名称太长"}};

// dynamic_cast answers null for any object that is not a CAM::Operation, which the callers turn
// into a refusal.
CAM::CAMObject* operationOf(tag_t node) { return dynamic_cast<CAM::Operation*>(NXObjectManager::Get(node)); }

int refuse(const char* message) { return zentrik::refuseCamInput(message); }

}  // namespace

// Each handler is bound to this object, so it must outlive the dialog's display.
zentrikCamToolKits_renamePath::zentrikCamToolKits_renamePath() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikCamToolKits_renamePath.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikCamToolKits_renamePath::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikCamToolKits_renamePath::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikCamToolKits_renamePath::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikCamToolKits_renamePath::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikCamToolKits_renamePath::dialogShown_cb));
}

zentrikCamToolKits_renamePath::~zentrikCamToolKits_renamePath() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikCamToolKits_renamePath::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

PropertyList* zentrikCamToolKits_renamePath::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

void zentrikCamToolKits_renamePath::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        groupRename = lookup.find<Group>("groupRename", "Group");
        enumRenameOption = lookup.find<Enumeration>("enumRenameOption", "Enumeration");
        groupEdit = lookup.find<Group>("groupEdit", "Group");
        stringSingleInput = lookup.find<StringBlock>("stringSingleInput", "String");
        stringMultiFind = lookup.find<StringBlock>("stringMultiFind", "String");
        stringMultiReplace = lookup.find<StringBlock>("stringMultiReplace", "String");
        stringReorderInput = lookup.find<StringBlock>("stringReorderInput", "String");
        lookup.reportMissing();
        // Set last, so a throw from any lookup above leaves the flag false and every later
        // callback stops in requireLayout.
        layoutComplete_ = true;
    });
}

void zentrikCamToolKits_renamePath::requireLayout() const {
    // The throw is caught by the guard around the calling callback.
    if (!layoutComplete_) throw std::runtime_error("The dialog layout lacks blocks of the tool-path rename command");
}

void zentrikCamToolKits_renamePath::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        requireLayout();
        // Starts with the fields of whichever way the layout's enumeration value names.
        showRenameOption(enumRenameOption->Value());
    });
}

int zentrikCamToolKits_renamePath::update_cb(UIBlock* block) {
    // The fallback here is 0, unlike Apply's 1.
    return zentrik::guardCallback(theUI, 0, [&] {
        requireLayout();
        // Only a change of the enumeration re-lays the fields; edits in the text fields need
        // nothing.
        if (block == enumRenameOption) showRenameOption(enumRenameOption->Value());
        return 0;
    });
}

void zentrikCamToolKits_renamePath::showRenameOption(int option) {
    // A value outside the three ways, such as -1 or 3, leaves every field's visibility as it was.
    if (option < RenameOne || option > RenameSequence) return;
    stringSingleInput->SetShow(option == RenameOne);
    stringMultiFind->SetShow(option == RenameFindReplace);
    stringMultiReplace->SetShow(option == RenameFindReplace);
    stringReorderInput->SetShow(option == RenameSequence);
}

int zentrikCamToolKits_renamePath::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikCamToolKits_renamePath::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        requireLayout();
        try {
            switch (enumRenameOption->Value()) {
                case RenameOne: return renameOne();
                case RenameFindReplace: return renameByFindAndReplace();
                case RenameSequence: return renameInSequence();
                // An unknown way renames nothing and answers 0, as a successful rename would.
                default: return 0;
            }
        } catch (const NXException& error) {
            // Operations renamed before the refusal keep their names; the dialog stays open.
            zentrik::showCamNameError(theUI, error, kDuplicateName);
            return 1;
        }
    });
}

// Compares the converted std::string, so only a text with no characters counts as empty.
bool zentrikCamToolKits_renamePath::isEmptyNXString(const NXString& text) { return text.str().empty(); }

int zentrikCamToolKits_renamePath::renameOne() {
    std::vector<tag_t> nodes;
    // A non-zero status from asking the navigator is passed on as it is, with no message here.
    const int status = zentrik::askSelectedNodes(nodes);
    if (status != 0) return status;
    // Two or more selected nodes are refused before the empty case, so each gets its own message.
    if (nodes.size() >= 2) return refuse(kSelectOnlyOne);
    if (nodes.empty()) return refuse(kSelectOneForNewName);
    CAM::CAMObject* operation = operationOf(nodes.front());
    if (operation == nullptr) return refuse(kNotAnOperationForNewName);
    const NXString newName = stringSingleInput->Value();
    // Checked after the selection, so a selection error is reported before an empty name.
    if (isEmptyNXString(newName)) return refuse(kNewNameEmpty);
    // A host refusal, such as a name already taken, throws NXException up to apply_cb.
    zentrik::renameCamObject(*operation, newName.str());
    return 0;
}

int zentrikCamToolKits_renamePath::renameByFindAndReplace() {
    // The shared helper asks for the selection, checks the texts and renames each operation, using
    // operationOf to tell operations from other nodes.
    return zentrik::renameSelectedByFindAndReplace(stringMultiFind->Value(), stringMultiReplace->Value(), kRenameTexts,
                                                   operationOf);
}

int zentrikCamToolKits_renamePath::renameInSequence() {
    const NXString masterName = stringReorderInput->Value();
    // The master name is checked before the navigator is asked for the selection.
    if (isEmptyNXString(masterName)) return refuse(kMasterNameEmpty);
    std::vector<tag_t> nodes;
    const int status = zentrik::askSelectedNodes(nodes);
    if (status != 0) return status;
    if (nodes.empty()) return refuse(kSelectOne);
    // The last number is the widest: when its name fits, every name does.
    if (zentrik::sequenceName(masterName.str(), nodes.size()).size() > UF_OBJ_NAME_LEN) return refuse(kMasterNameTooLong);
    // Numbers run from 1 in selection order; a node that is not an operation stops the loop with a
    // refusal, and operations before it keep their new names.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        CAM::CAMObject* operation = operationOf(nodes[i]);
        if (operation == nullptr) return refuse(kNotAnOperation);
        zentrik::renameCamObject(*operation, zentrik::sequenceName(masterName.str(), i + 1));
    }
    return 0;
}
