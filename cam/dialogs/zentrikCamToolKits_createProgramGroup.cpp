/*
 * Runs the block-styler dialog that creates and renames CAM program groups. The constructor loads
 * the layout and registers the callbacks. initialize_cb looks up every block and sets
 * layoutComplete_, which the later callbacks check before touching a block. dialogShown_cb takes
 * the master name and number width from the CAM preferences file and shows the rows of the current
 * choices, and update_cb reshows them as an enumeration changes. apply_cb, which ok_cb also runs,
 * finds the parent in the navigator selection or the program root, then goes by mode and action to
 * a create or rename path. A refusal answers 1, which keeps the dialog open.
 */
#include "cam/dialogs/zentrikCamToolKits_createProgramGroup.hpp"

#include <memory>
#include <stdexcept>

#include "NXOpen/CAM/CAMSetup.hxx"
#include "NXOpen/CAM/NCGroup.hxx"
#include "NXOpen/CAM/NCGroupCollection.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXObjectManager.hxx"
#include "cam/dialogs/CamNameError.hpp"
#include "cam/dialogs/CamRenaming.hpp"
#include "cam/dialogs/NavigatorSelection.hpp"
#include "cam/preferences/CamPreferencesXml.hpp"
#include "cam/preferences/PaddedNumber.hpp"
#include "cam/preferences/PreferenceXml.hpp"
#include "cam/programs/ProgramNumbering.hpp"
#include "common/DialogFrame.hpp"
#include "common/HostMemory.hpp"
#include "common/InstallPaths.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_cam.h"
#include "uf/uf_obj.h"
#include "uf/uf_setup.h"
#include "uf/uf_ui.h"
#include "uf/uf_ui_ont.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shared by all instances; every constructor overwrites them with the current session and UI.
Session* zentrikCamToolKits_createProgramGroup::theSession = nullptr;
UI* zentrikCamToolKits_createProgramGroup::theUI = nullptr;

namespace {

// Item numbers of the enumerations.
enum Mode { ModeCreate = 0, ModeRename = 1 };
// Compared with the enumeration blocks' Value(), so these numbers must follow the item order of
// the dialog layout.
enum CreateAction { CreateOne = 0, CreateBatch = 1, CreateParentWithChildren = 2, CreateNextNumber = 3 };
enum EditType { RenameOne = 0, RenameFindReplace = 1, RenameSequence = 2 };

// The subtype every template type offers for program groups.
constexpr const char* kProgramSubtype = "PROGRAM";
// The selection block picks several objects in this select mode.
constexpr int kSelectModeMultiple = 1;

constexpr const char* kViewSwitchFailed = "切换程序视图失败";
constexpr const char* kBoundsNotIncreasing = "上限大于下限值";
constexpr const char* kSingleNameEmpty = "新输入的程序组名称不能为空!";
constexpr const char* kParentNameEmpty = "父程序组名称不能为空!";
constexpr const char* kChildNameEmpty = "子程序组名称不能为空!";
constexpr const char* kSelectOnlyOne = "请选择一个程序组进行重命名";
constexpr const char* kSelectOne = "请选中一程序组进行重命名";
constexpr const char* kRootHasNoNextNumber = "请选择一个指定的程序组自动创建";
constexpr const char* kNotAProgramGroup = "请选择程序组！";
constexpr const char* kNewNameEmpty = "你指定的新程序组名称不能为空";
constexpr const char* kFindTextEmpty = "你指定的查找程序组名称不能为空";
constexpr const char* kReplacementEmpty = "你指定的替换程序组名称不能为空";
constexpr const char* kFindTextNotInName = "指定的查找字符串不在程序组名称中";
constexpr const char* kMasterNameEmpty = "你指定的程序组主名称不能为空";
constexpr const char* kDuplicateName = "已经有了相同的名称";
// Refusals of inputs the commands cannot carry out safely.
constexpr const char* kNoCamSetup = "工作部件没有加工设置，请先在加工模块中创建加工设置";
constexpr const char* kTemplateTypesUnreadable = "读取加工模板类型失败";
constexpr const char* kNoTemplateTypes = "加工设置没有可用的模板类型，无法创建程序组";
constexpr const char* kNegativeNumber = "编号不能为负数";
constexpr const char* kNumbersTooWide = "编号超出了程序组编号位数";
// The fields follow CamRenameTexts: find text empty, replacement empty, nothing selected, not a
// program group, then the find-and-replace texts.
constexpr zentrik::CamRenameTexts kRenameTexts = {kFindTextEmpty, kReplacementEmpty, kSelectOne, kNotAProgramGroup,
                                                   {kFindTextNotInName, "替换后的程序组名称太长"}};

int refuse(const char* message) { return zentrik::refuseCamInput(message); }

// NXObjectManager::Get resolves the tag, and the cast gives null for any object that is not an
// NCGroup.
CAM::NCGroup* groupOf(tag_t node) { return dynamic_cast<CAM::NCGroup*>(NXObjectManager::Get(node)); }
// Has the CamObjectOfKind signature that find and replace needs. Any NCGroup passes, not only a
// group of the program-order tree.
CAM::CAMObject* programGroupOf(tag_t node) { return groupOf(node); }

}  // namespace

zentrikCamToolKits_createProgramGroup::zentrikCamToolKits_createProgramGroup() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikCamToolKits_createProgramGroup.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikCamToolKits_createProgramGroup::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikCamToolKits_createProgramGroup::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikCamToolKits_createProgramGroup::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikCamToolKits_createProgramGroup::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikCamToolKits_createProgramGroup::dialogShown_cb));

    // The work part is taken once, at construction. createProgramUnderRoot throws inside its own
    // catch when it is null.
    workPart = theSession->Parts()->Work();
    // Two digits unless dialogShown_cb reads another width from the preferences.
    numberWidth = 2;
    std::string path;
    // The preferences file is the configurations folder joined with kCamPreferencesFile.
    // dialogShown_cb reads it each time the dialog is shown.
    zentrik::joinPath(zentrik::getConfigurationsDir().GetLocaleText(), zentrik::kCamPreferencesFile, path);
    preferencesPath = path;
}

zentrikCamToolKits_createProgramGroup::~zentrikCamToolKits_createProgramGroup() {
    delete theDialog;
    theDialog = nullptr;
}

// An exception from Show goes to guardCallback, and the answer is 0 whatever happened.
int zentrikCamToolKits_createProgramGroup::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

PropertyList* zentrikCamToolKits_createProgramGroup::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

void zentrikCamToolKits_createProgramGroup::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        enumMode = lookup.find<Enumeration>("enumMode", "Enumeration");
        groupEditType = lookup.find<Group>("groupEditType", "Group");
        enumEditType = lookup.find<Enumeration>("enumEditType", "Enumeration");
        groupEditDialog = lookup.find<Group>("groupEditDialog", "Group");
        selectionEditProgram = lookup.find<SelectObject>("selectionEditProgram", "SelectObject");
        stringEditSingle = lookup.find<StringBlock>("stringEditSingle", "String");
        stringEditFind = lookup.find<StringBlock>("stringEditFind", "String");
        stringEditReplace = lookup.find<StringBlock>("stringEditReplace", "String");
        stringEditOrderMaster = lookup.find<StringBlock>("stringEditOrderMaster", "String");
        integerEditOrderNum = lookup.find<IntegerBlock>("integerEditOrderNum", "Integer");
        groupCreateType = lookup.find<Group>("groupCreateType", "Group");
        enumCreateActions = lookup.find<Enumeration>("enumCreateActions", "Enumeration");
        groupCreateActions = lookup.find<Group>("groupCreateActions", "Group");
        stringCreateSingle = lookup.find<StringBlock>("stringCreateSingle", "String");
        stringCreateBatchMaster = lookup.find<StringBlock>("stringCreateBatchMaster", "String");
        integerCreateBatchUL = lookup.find<IntegerBlock>("integerCreateBatchUL", "Integer");
        integerCreateBatchLL = lookup.find<IntegerBlock>("integerCreateBatchLL", "Integer");
        stringCreateParentP = lookup.find<StringBlock>("stringCreateParentP", "String");
        stringCreateParentC = lookup.find<StringBlock>("stringCreateParentC", "String");
        integerCreateParentUL = lookup.find<IntegerBlock>("integerCreateParentUL", "Integer");
        integerCreateParentLL = lookup.find<IntegerBlock>("integerCreateParentLL", "Integer");
        // If reportMissing throws, layoutComplete_ stays false, and every later callback stops in
        // requireLayout before using a block.
        lookup.reportMissing();
        // Set only after every block was looked up; requireLayout tests it.
        layoutComplete_ = true;
        // The targets come from the navigator's selection; this block only holds the select mode.
        selectionEditProgram->SetShow(false);
    });
}

// Each callback calls this first, inside guardCallback, so a layout that did not load all its
// blocks never has its block pointers used.
void zentrikCamToolKits_createProgramGroup::requireLayout() const {
    if (!layoutComplete_) throw std::runtime_error("The dialog layout lacks blocks of the program-group command");
}

void zentrikCamToolKits_createProgramGroup::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        requireLayout();
        std::string masterName;
        // The master name fills all three master-name fields only when the preference exists and
        // is not empty; otherwise the layout's own values stay.
        if (zentrik::getPreferenceAttribute(preferencesPath.str(), "ENBaseSetting", "stringMasterName", masterName) &&
            !masterName.empty()) {
            stringEditOrderMaster->SetValue(masterName);
            stringCreateBatchMaster->SetValue(masterName);
            stringCreateSingle->SetValue(masterName);
        }
        std::string widthPattern;
        // A pattern that numberWidthOfPattern cannot read leaves numberWidth as it was, 2 at
        // first.
        if (zentrik::getPreferenceAttribute(preferencesPath.str(), "ENBaseSetting", "stringProgramPostFix", widthPattern) &&
            !widthPattern.empty()) {
            if (std::optional<int> width = zentrik::numberWidthOfPattern(widthPattern)) numberWidth = *width;
        }
        // Each later call overrides visibility set by an earlier one. For example, in rename mode
        // showModeRow shows the single-name field, and showEditTypeRow hides it again when find
        // and replace is chosen.
        showModeRow(enumMode->Value());
        showEditTypeRow(enumEditType->Value());
        showCreateActionsRow(enumCreateActions->Value());
    });
}

int zentrikCamToolKits_createProgramGroup::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        requireLayout();
        // Only the three enumerations change the layout; a change in any other block is answered
        // with 0.
        if (block == enumMode) showModeRow(enumMode->Value());
        else if (block == enumEditType) showEditTypeRow(enumEditType->Value());
        else if (block == enumCreateActions) showCreateActionsRow(enumCreateActions->Value());
        return 0;
    });
}

void zentrikCamToolKits_createProgramGroup::showCreateLayout(bool single, bool parentWithChildren) {
    groupCreateActions->SetShow(true);
    stringCreateSingle->SetShow(single);
    // Every caller of this helper hides the batch fields; only the CreateBatch case of
    // showCreateActionsRow shows them.
    for (UIBlock* batchField : std::initializer_list<UIBlock*>{stringCreateBatchMaster, integerCreateBatchLL, integerCreateBatchUL})
        batchField->SetShow(false);
    for (UIBlock* parentField : std::initializer_list<UIBlock*>{stringCreateParentC, stringCreateParentP, integerCreateParentLL,
                                                                integerCreateParentUL})
        parentField->SetShow(parentWithChildren);
}

void zentrikCamToolKits_createProgramGroup::showRenameLayout(bool single, bool masterName, bool findReplace) {
    stringEditSingle->SetShow(single);
    stringEditOrderMaster->SetShow(masterName);
    stringEditReplace->SetShow(findReplace);
    stringEditFind->SetShow(findReplace);
    // The order-number field is hidden in every rename layout. renameInSequence numbers from 1 and
    // never reads it.
    integerEditOrderNum->SetShow(false);
}

void zentrikCamToolKits_createProgramGroup::showModeRow(int mode) {
    // A value that is neither mode leaves the layout as it was.
    if (mode == ModeCreate) {
        groupEditType->SetShow(false);
        groupCreateType->SetShow(true);
        showCreateLayout(true, false);
    } else if (mode == ModeRename) {
        groupEditType->SetShow(true);
        groupCreateType->SetShow(false);
        showRenameLayout(true, false, false);
    }
}

void zentrikCamToolKits_createProgramGroup::showEditTypeRow(int editType) {
    switch (editType) {
        case RenameOne: showRenameLayout(true, false, false); break;
        case RenameFindReplace: showRenameLayout(false, false, true); break;
        // Sequence renaming switches the selection block to multiple selection. The unique_ptr
        // deletes the property list that GetProperties returns at the end of the case.
        case RenameSequence: {
            std::unique_ptr<PropertyList> properties(selectionEditProgram->GetProperties());
            properties->SetEnum("SelectMode", kSelectModeMultiple);
            showRenameLayout(false, true, false);
            break;
        }
        default: break;
    }
}

void zentrikCamToolKits_createProgramGroup::showCreateActionsRow(int createAction) {
    switch (createAction) {
        case CreateOne: showCreateLayout(true, false); break;
        // Sets each block itself, since showCreateLayout never shows the batch fields.
        case CreateBatch:
            for (UIBlock* shown : std::initializer_list<UIBlock*>{groupCreateActions, stringCreateBatchMaster,
                                                                  integerCreateBatchLL, integerCreateBatchUL})
                shown->SetShow(true);
            for (UIBlock* hidden : std::initializer_list<UIBlock*>{stringCreateSingle, stringCreateParentC, stringCreateParentP,
                                                                   integerCreateParentLL, integerCreateParentUL})
                hidden->SetShow(false);
            break;
        case CreateParentWithChildren: showCreateLayout(false, true); break;
        // The next number takes its name from the selected group and needs no field, so the whole
        // actions group is hidden.
        case CreateNextNumber: groupCreateActions->SetShow(false); break;
        default: break;
    }
}

// OK does the same work as Apply, and its answer (1 on a refusal) decides whether the dialog stays
// open.
int zentrikCamToolKits_createProgramGroup::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikCamToolKits_createProgramGroup::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        requireLayout();
        // The UfSession lives for the whole callback, around every UF call below.
        zentrik::UfSession ufSession;
        try {
            tag_t parent = NULL_TAG;
            // A non-zero host status is answered as it is. A part without a CAM setup leaves
            // parent at NULL_TAG with status 0, and that case gets the no-setup refusal.
            const int status = findProgramRoot(parent);
            if (status != 0) return status;
            if (parent == NULL_TAG) return refuse(kNoCamSetup);
            switch (enumMode->Value()) {
                case ModeCreate: return createGroups(parent);
                case ModeRename: return renameGroups();
                default: return 0;
            }
        } catch (const NXException& error) {
            // The dialog stays open for a correction.
            zentrik::showCamNameError(theUI, error, kDuplicateName);
            return 1;
        }
    });
}

int zentrikCamToolKits_createProgramGroup::findProgramRoot(tag_t& parent) {
    zentrik::UfSession ufSession;
    tag_t setup = NULL_TAG;
    int status = UF_SETUP_ask_setup(&setup);
    // With no setup and status 0, this answers 0 and leaves parent at NULL_TAG.
    if (status != 0 || setup == NULL_TAG) return status;
    zentrik::HostArray<tag_t> nodes;
    status = UF_UI_ONT_ask_selected_nodes(nodes.countAddress(), nodes.dataAddress());
    if (status != 0) return status;
    // With nothing selected, the setup's program root becomes the parent.
    if (nodes.size() == 0) return UF_SETUP_ask_program_root(setup, &parent);
    // Only the first selected node is taken. The create cases check whether it is a program group;
    // this function does not.
    parent = nodes[0];
    return status;
}

int zentrikCamToolKits_createProgramGroup::createProgramUnderRoot(tag_t parent, const NXString& name, tag_t& created) {
    zentrik::UfSession ufSession;
    try {
        zentrik::HostStringArray types;
        // The types are read only to pass the first one to CreateProgram. An unreadable or empty
        // list is refused before the view changes.
        int status = UF_CAM_opt_ask_types(types.countAddress(), types.dataAddress());
        if (status != 0) return refuse(kTemplateTypesUnreadable);
        if (types.size() == 0) return refuse(kNoTemplateTypes);

        UF_UI_ONT_view_t view = UF_UI_ONT_PROGRAM_VIEW;
        status = UF_UI_ONT_ask_view(&view);
        // The navigator is switched to the program view only when it shows another view. A failed
        // ask skips the switch and still refuses below.
        if (status == 0 && view != UF_UI_ONT_PROGRAM_VIEW) {
            status = UF_UI_ONT_switch_view(UF_UI_ONT_PROGRAM_VIEW);
            if (status == 0) status = UF_UI_ONT_refresh();
        }
        if (status != 0) return refuse(kViewSwitchFailed);

        // Caught below, so a missing work part reaches the user as a block-styler error with
        // answer 1.
        if (workPart == nullptr) throw std::runtime_error("没有工作部件");
        CAM::NCGroup* group = workPart->CAMSetup()->CAMGroupCollection()->CreateProgram(
            groupOf(parent), types[0], kProgramSubtype, CAM::NCGroupCollection::UseDefaultNameFalse, name);
        UF_UI_ONT_refresh();
        UF_UI_ONT_expand_view();
        // The tag of the new group is handed back, so the parent-with-children case can put its
        // batch under it.
        created = group->Tag();
        return status;
    } catch (const std::exception& error) {
        zentrik::showBlockStylerError(theUI, error);
        return 1;
    }
}

int zentrikCamToolKits_createProgramGroup::createBatchProgramUnderRoot(tag_t parent, const NXString& masterName,
                                                                       std::uint32_t lower, std::uint32_t upper) {
    zentrik::UfSession ufSession;
    // Checked again although both callers went through fieldBoundsAccepted first; a refusal here
    // answers 1 before anything is created.
    if (!batchBoundsAccepted(lower, upper)) return 1;
    int status = 0;
    // The counter is 64-bit so that number <= upper ends even when upper is the largest uint32
    // value. A 32-bit counter would wrap to 0 there and never stop.
    for (std::uint64_t number = lower; number <= upper; ++number) {
        const std::string name = zentrik::formatPaddedNumber(static_cast<int>(number), numberWidth, masterName.str());
        tag_t created = NULL_TAG;
        status = createProgramUnderRoot(parent, name, created);
        UF_UI_ONT_refresh();
        UF_UI_ONT_expand_view();
        // The first failure stops the batch. Groups made before it stay, and its status is the
        // answer.
        if (status != 0) break;
    }
    return status;
}

int zentrikCamToolKits_createProgramGroup::getStringDigitsPos(const std::string& name) {
    return zentrik::trailingDigitCount(name);
}

bool zentrikCamToolKits_createProgramGroup::isEmptyNXString(const NXString& text) { return text.str().empty(); }

bool zentrikCamToolKits_createProgramGroup::batchBoundsAccepted(std::uint32_t lower, std::uint32_t upper) {
    // Equal bounds are refused too: 3 to 3 is refused, while 3 to 4 makes two groups.
    if (!(lower < upper)) {
        uc1601(kBoundsNotIncreasing, 1);
        return false;
    }
    // Every number of the batch must keep all its digits, or two groups could get the same name.
    if (!zentrik::numberFitsWidth(upper, numberWidth)) {
        uc1601(kNumbersTooWide, 1);
        return false;
    }
    return true;
}

bool zentrikCamToolKits_createProgramGroup::fieldBoundsAccepted(int lower, int upper) {
    // An unsigned reading would turn a negative number into one of billions.
    if (lower < 0 || upper < 0) {
        uc1601(kNegativeNumber, 1);
        return false;
    }
    // Both values are non-negative here, so the casts keep them unchanged.
    return batchBoundsAccepted(static_cast<std::uint32_t>(lower), static_cast<std::uint32_t>(upper));
}

bool zentrikCamToolKits_createProgramGroup::isProgramRoot(tag_t node) {
    tag_t setup = NULL_TAG;
    tag_t root = NULL_TAG;
    // Any host failure while asking counts as not the root.
    if (UF_SETUP_ask_setup(&setup) != 0 || setup == NULL_TAG) return false;
    if (UF_SETUP_ask_program_root(setup, &root) != 0) return false;
    return node == root;
}

bool zentrikCamToolKits_createProgramGroup::isProgramGroup(tag_t node) {
    // The root is tested first, because the parent test below is meant for the groups under it.
    if (isProgramRoot(node)) return true;
    const CAM::NCGroup* group = groupOf(node);
    // Below the program root every group of the program-order tree has a parent in that tree.
    return group != nullptr && group->GetParent(CAM::CAMSetup::ViewProgramOrder) != nullptr;
}

int zentrikCamToolKits_createProgramGroup::createGroups(tag_t parent) {
    tag_t created = NULL_TAG;
    switch (enumCreateActions->Value()) {
        case CreateOne: {
            const NXString name = stringCreateSingle->Value();
            // The name is checked before the parent's kind, so an empty name is reported first.
            if (isEmptyNXString(name)) return refuse(kSingleNameEmpty);
            if (!isProgramGroup(parent)) return refuse(kNotAProgramGroup);
            return createProgramUnderRoot(parent, name, created);
        }
        case CreateBatch: {
            const int lower = integerCreateBatchLL->Value();
            const int upper = integerCreateBatchUL->Value();
            if (!fieldBoundsAccepted(lower, upper)) return 1;
            if (!isProgramGroup(parent)) return refuse(kNotAProgramGroup);
            // Both bounds passed fieldBoundsAccepted, so they are non-negative before the casts.
            return createBatchProgramUnderRoot(parent, stringCreateBatchMaster->Value(), static_cast<std::uint32_t>(lower),
                                               static_cast<std::uint32_t>(upper));
        }
        case CreateParentWithChildren: {
            const NXString parentName = stringCreateParentP->Value();
            const NXString childName = stringCreateParentC->Value();
            if (isEmptyNXString(parentName)) return refuse(kParentNameEmpty);
            if (isEmptyNXString(childName)) return refuse(kChildNameEmpty);
            // The children's bounds are checked before the parent exists, so a refusal leaves nothing behind.
            const int lower = integerCreateParentLL->Value();
            const int upper = integerCreateParentUL->Value();
            if (!fieldBoundsAccepted(lower, upper)) return 1;
            if (!isProgramGroup(parent)) return refuse(kNotAProgramGroup);
            tag_t newParent = NULL_TAG;
            // The parent is made first, and a failure to make it stops before any child.
            const int status = createProgramUnderRoot(parent, parentName, newParent);
            if (status != 0) return status;
            // The children go under the new group, not under the selection. For example, parent
            // "A" with bounds 1 to 3 gives A holding three numbered groups.
            return createBatchProgramUnderRoot(newParent, childName, static_cast<std::uint32_t>(lower),
                                               static_cast<std::uint32_t>(upper));
        }
        case CreateNextNumber: return createNextNumber();
        default: return 0;
    }
}

int zentrikCamToolKits_createProgramGroup::createNextNumber() {
    std::vector<tag_t> nodes;
    int status = zentrik::askSelectedNodes(nodes);
    if (status != 0) return status;
    // Exactly one node is needed here, unlike the other create cases, which take the first of
    // several.
    if (nodes.size() >= 2) return refuse(kSelectOnlyOne);
    if (nodes.empty()) return refuse(kSelectOne);
    const tag_t target = nodes.front();
    if (!isProgramGroup(target)) return refuse(kNotAProgramGroup);
    // The root passes isProgramGroup but is refused here; only a group below it gets a next
    // number.
    if (isProgramRoot(target)) return refuse(kRootHasNoNextNumber);
    char name[UF_OBJ_NAME_BUFSIZE] = "";
    status = UF_OBJ_ask_name(target, name);
    if (status != 0) return status;
    tag_t created = NULL_TAG;
    // The new group is created under the selected group itself, named from that group's name and
    // numberWidth.
    return createProgramUnderRoot(target, zentrik::nextNumberedName(name, numberWidth), created);
}

int zentrikCamToolKits_createProgramGroup::renameGroups() {
    switch (enumEditType->Value()) {
        case RenameOne: return renameOne();
        case RenameFindReplace: return renameByFindAndReplace();
        case RenameSequence: return renameInSequence();
        default: return 0;
    }
}

int zentrikCamToolKits_createProgramGroup::renameOne() {
    std::vector<tag_t> nodes;
    const int status = zentrik::askSelectedNodes(nodes);
    if (status != 0) return status;
    if (nodes.size() >= 2) return refuse(kSelectOnlyOne);
    if (nodes.empty()) return refuse(kSelectOne);
    // Any NCGroup is accepted here, not only the program-order groups that isProgramGroup accepts.
    CAM::NCGroup* group = groupOf(nodes.front());
    if (group == nullptr) return refuse(kNotAProgramGroup);
    const NXString newName = stringEditSingle->Value();
    if (isEmptyNXString(newName)) return refuse(kNewNameEmpty);
    // An NXException for a refused name reaches apply_cb, which shows it and keeps the dialog
    // open.
    zentrik::renameCamObject(*group, newName.str());
    return 0;
}

int zentrikCamToolKits_createProgramGroup::renameByFindAndReplace() {
    // Every selected node must be an NCGroup, as programGroupOf decides.
    return zentrik::renameSelectedByFindAndReplace(stringEditFind->Value(), stringEditReplace->Value(), kRenameTexts,
                                                   programGroupOf);
}

int zentrikCamToolKits_createProgramGroup::renameInSequence() {
    const NXString masterName = stringEditOrderMaster->Value();
    if (isEmptyNXString(masterName)) return refuse(kMasterNameEmpty);
    std::vector<tag_t> nodes;
    const int status = zentrik::askSelectedNodes(nodes);
    if (status != 0) return status;
    if (nodes.empty()) return refuse(kSelectOne);
    // The largest number given is nodes.size(), so this one check covers every name before any is
    // changed.
    if (!zentrik::numberFitsWidth(nodes.size(), numberWidth)) return refuse(kNumbersTooWide);
    // Numbers start at 1 and follow navigator order. A node that is not an NCGroup stops the loop
    // with the earlier ones already renamed.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        CAM::NCGroup* group = groupOf(nodes[i]);
        if (group == nullptr) return refuse(kNotAProgramGroup);
        zentrik::renameCamObject(*group, zentrik::formatPaddedNumber(static_cast<int>(i + 1), numberWidth, masterName.str()));
    }
    return 0;
}
