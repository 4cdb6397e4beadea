/*
 * Renames the part behind a selected component by saving it under a new name in the same folder
 * and deleting the old file. update_cb copies the selected part's leaf into the name field, and
 * Apply or OK runs renamePart. renamePart checks the name, refuses one whose file already exists
 * and calls SaveAs. It then saves every other loaded part that uses the part as a direct component
 * or holds a link from one of its bodies, and deletes the old file only when all of this
 * succeeded. Any earlier failure leaves the old file in place.
 */
#include "toolkit/assembly/zentrikToolKits_renameComponent.hpp"

#include <cstdio>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/PartSaveStatus.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "common/DialogFrame.hpp"
#include "common/UfSession.hpp"
#include "toolkit/assembly/FileNameText.hpp"
#include "uf/uf_cfi.h"
#include "uf/uf_object_types.h"
#include "uf/uf_ui.h"
#include "uf/uf_wave.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shared by every instance; each constructor sets them again.
Session* zentrikToolKits_renameComponent::theSession = nullptr;
UI* zentrikToolKits_renameComponent::theUI = nullptr;

namespace {

// Messages shown when a rename is refused or fails.
constexpr const char* kNotLoaded = "组件没有完全加载！";
constexpr const char* kNoName = "请输入新的组件名称，不能为空！";
constexpr const char* kNameExists = "新的组件名称已经存在，请指定新名称！";
constexpr const char* kSaveAsFailed = "另存失败！";
constexpr const char* kOldFileMissing = "组件不存在，删除失败！";
constexpr const char* kNameNotAFileName =
    "新的组件名称会成为文件名：不能是“.”或“..”，不能含有 \\ / : * ? \" < > | 或控制字符，首尾也不能是空格或点，也不能是设备名（con、prn、aux、nul、com1–com9、lpt1–lpt9）！";
// Appended to the new name to make the new file name.
constexpr const char* kPartFileExtension = ".prt";
const std::string kAssemblyNotSaved = "装配保存失败，旧文件未删除：";
const std::string kLinkingPartNotSaved = "链接部件保存失败，旧文件未删除：";

// The host's answer to whether a file exists; a failed query counts as not found.
bool hostFileExists(const std::string& path) {
    // missing starts at 1, so a failed query still counts as not found.
    int missing = 1;
    return UF_CFI_ask_file_exist(path.c_str(), &missing) == 0 && missing == 0;
}

// A part that is not a Part gives an empty set, so linksFrom then finds nothing for it.
std::set<tag_t> bodiesOf(BasePart* part) {
    std::set<tag_t> tags;
    if (auto* model = dynamic_cast<Part*>(part))
        for (Body* body : model->Bodies()->ToArray()) tags.insert(body->Tag());
    return tags;
}

// Only the direct children of holder's root component are compared; a holder with no root uses
// nothing.
bool usesAsComponent(BasePart& holder, const BasePart* part) {
    Assemblies::Component* root = holder.ComponentAssembly()->RootComponent();
    if (root == nullptr) return false;
    for (Assemblies::Component* child : root->GetChildren())
        if (child->Prototype() == part) return true;
    return false;
}

// Whether the part holds a body linked from one of the source bodies.
bool linksFrom(BasePart& holder, const std::set<tag_t>& sourceBodies) {
    // Gives false for a holder that is not a Part and for an empty set of source bodies.
    auto* model = dynamic_cast<Part*>(&holder);
    if (model == nullptr || sourceBodies.empty()) return false;
    for (Features::Feature* feature : model->Features()->ToArray()) {
        tag_t source = NULL_TAG;
        // Features that are no links answer with an error and are passed over.
        if (UF_WAVE_ask_link_source(feature->Tag(), false, &source) == 0 && sourceBodies.count(source) != 0) return true;
    }
    return false;
}

std::string folderOf(const std::string& path) {
    // "/a/b/p.prt" gives "/a/b"; a path with no '/' gives an empty folder.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// Also keeps the session's listing window in lw.
zentrikToolKits_renameComponent::zentrikToolKits_renameComponent() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    lw = theSession->ListingWindow();
    theDlxFileName = "zentrikToolKits_renameComponent.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_renameComponent::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_renameComponent::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_renameComponent::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_renameComponent::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_renameComponent::dialogShown_cb));
}

zentrikToolKits_renameComponent::~zentrikToolKits_renameComponent() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_renameComponent::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_renameComponent::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        selection0 = lookup.find<SelectObject>("selection0", "SelectObject");
        string0 = lookup.find<StringBlock>("string0", "String");
        toggle0 = lookup.find<Toggle>("toggle0", "Toggle");
        lookup.reportMissing();
    });
}

void zentrikToolKits_renameComponent::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        // The filter is cleared and then allows components only, so getSelectedPart finds a
        // component.
        const std::unique_ptr<PropertyList> properties(zentrik::requireBlock(selection0, "selection0").GetProperties());
        const std::vector<Selection::MaskTriple> masks{Selection::MaskTriple(UF_component_type, UF_component_subtype, 0)};
        properties->SetSelectionFilter("SelectionFilter", Selection::SelectionActionClearAndEnableSpecific, masks);
    });
}

int zentrikToolKits_renameComponent::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        // Only a selection change fills the name field; an empty selection sets it to an empty
        // string.
        if (block == selection0) {
            BasePart* part = getSelectedPart();
            leafName_ = part ? part->Leaf() : NXString("");
            zentrik::requireBlock(string0, "string0").SetValue(leafName_);
        }
        return 0;
    });
}

int zentrikToolKits_renameComponent::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return renamePart(); });
}

// OK goes through apply_cb, so OK and Apply do the same work.
int zentrikToolKits_renameComponent::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* zentrikToolKits_renameComponent::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

// Only the first selected object counts; anything other than a component gives nullptr.
BasePart* zentrikToolKits_renameComponent::getSelectedPart() {
    const std::unique_ptr<PropertyList> properties(zentrik::requireBlock(selection0, "selection0").GetProperties());
    const std::vector<TaggedObject*> selected = properties->GetTaggedObjectVector("SelectedObjects");
    if (selected.empty()) return nullptr;
    auto* component = dynamic_cast<Assemblies::Component*>(selected.front());
    return component ? component->Prototype() : nullptr;
}

// Shows the message and empties the name field.
void zentrikToolKits_renameComponent::refuseAndClear(const char* message) {
    uc1601(message, 1);
    zentrik::requireBlock(string0, "string0").SetValue(NXString(""));
}

// Returns 1 when no part is selected or the name is no plain file name; the other refusals and
// failures return 0.
int zentrikToolKits_renameComponent::renamePart() {
    zentrik::UfSession uf;
    StringBlock& nameField = zentrik::requireBlock(string0, "string0");
    BasePart* part = getSelectedPart();
    if (part == nullptr) {
        refuseAndClear(kNotLoaded);
        return 1;
    }
    // Kept in members along with the new name and path for the rest of the rename.
    oldFullPath_ = part->FullPath();
    newName_ = nameField.Value();
    const std::string newName = newName_.GetLocaleText();
    // An empty name leaves the field as it is.
    if (newName.empty()) {
        uc1601(kNoName, 1);
        return 0;
    }
    // The name becomes a file name in the part's folder: anything that would put the file
    // elsewhere, or that a file system alters, is refused before anything is written.
    if (!zentrik::isPlainFileName(newName)) {
        uc1601(kNameNotAFileName, 1);
        return 1;
    }
    const std::string oldPath = oldFullPath_.GetLocaleText();
    // With old path "/proj/old.prt" and name "new", the new path is "/proj/new.prt".
    newFullPath_ = NXString(folderOf(oldPath) + "/" + newName + kPartFileExtension, NXString::ModeLocale);
    const std::string newPath = newFullPath_.GetLocaleText();
    // An existing file with that name is never written over.
    if (hostFileExists(newPath)) {
        refuseAndClear(kNameExists);
        return 0;
    }

    std::unique_ptr<PartSaveStatus> saveStatus;
    try {
        saveStatus.reset(part->SaveAs(newFullPath_));
    } catch (const std::exception&) {
        refuseAndClear(kSaveAsFailed);
        return 0;
    }
    // Only a copy that was written whole lets the old file go.
    if ((saveStatus && saveStatus->NumberUnsavedParts() > 0) || !hostFileExists(newPath)) {
        refuseAndClear(kSaveAsFailed);
        return 0;
    }
    // saveReferringParts has already shown its message when it returns false, and the old file
    // stays.
    if (!saveReferringParts(part)) return 0;

    // The old file must still exist before it is deleted.
    int missing = 1;
    const int status = UF_CFI_ask_file_exist(oldPath.c_str(), &missing);
    if (status != 0 || missing != 0) {
        refuseAndClear(kOldFileMissing);
        return 0;
    }
    // A failed delete is only reported; the new file and the saved parts stay, and status is 0
    // here.
    if (std::remove(oldPath.c_str()) != 0) uc1601(("旧文件删除失败：" + oldPath).c_str(), 1);
    return status;
}

// The part itself is skipped, and the first save that throws stops the loop and returns false.
bool zentrikToolKits_renameComponent::saveReferringParts(BasePart* part) {
    const std::set<tag_t> sourceBodies = bodiesOf(part);
    for (BasePart* other : theSession->Parts()->ToArray()) {
        if (other == part) continue;
        const bool assembly = usesAsComponent(*other, part);
        // A part is saved when it uses the part as a component or links from one of its bodies.
        if (!assembly && !linksFrom(*other, sourceBodies)) continue;
        // A part left on disk naming the old file would lose the component or the link's source
        // once the old file is deleted.
        try {
            other->Save();
        } catch (const std::exception&) {
            uc1601(((assembly ? kAssemblyNotSaved : kLinkingPartNotSaved) + other->FullPath().str()).c_str(), 1);
            return false;
        }
    }
    return true;
}
