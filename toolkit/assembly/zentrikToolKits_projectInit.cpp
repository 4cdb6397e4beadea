/*
 * The project initialisation wizard's callbacks and its finish. initialize_cb binds the dialog's
 * blocks by id, dialogShown_cb fills the pick lists from data files and from the template and
 * naming-rule tables, and Apply or OK runs finishProject. finishProject checks the number, folder,
 * template and rule, and refuses when the project's top file already exists. It then clones the
 * template through one UF clone operation that this command opens and ends, opens the new top
 * part, adds the former work part to it as a component and writes each field as a string
 * attribute. A refusal shows a message and returns 1.
 */
#include "toolkit/assembly/zentrikToolKits_projectInit.hpp"

#include <iterator>
#include <memory>
#include <stdexcept>

#include "NXOpen/AttributeManager.hxx"
#include "NXOpen/AttributePropertiesBuilder.hxx"
#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/PartLoadStatus.hxx"
#include "NXOpen/UpdateManager.hxx"
#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "common/DialogFrame.hpp"
#include "common/FileLineReaders.hpp"
#include "common/InstallPaths.hpp"
#include "common/OwnedBuilder.hpp"
#include "common/UfSession.hpp"
#include "toolkit/assembly/CloneRecords.hpp"
#include "toolkit/assembly/FileNameText.hpp"
#include "toolkit/assembly/ProjectNumber.hpp"
#include "toolkit/assembly/ProjectTemplates.hpp"
#include "uf/uf.h"
#include "uf/uf_cfi.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shared by every instance; each constructor sets them again from the running session.
Session* zentrikToolKits_projectInit::theSession = nullptr;
UI* zentrikToolKits_projectInit::theUI = nullptr;

namespace {

// Every attribute written by createPartStringAttribute goes under this category.
constexpr const char* kAttributeCategory = "Zentrik项目初始化属性";
constexpr const char* kAttributeUndoMark = "Zentrik Project Attribute";
// Reference set named when the former work part is added to the cloned assembly.
constexpr const char* kAddedComponentReferenceSet = "None";

// Messages of the finish, shown through refuse or uc1601 when a check or step fails.
constexpr const char* kNoProjectNumber = "必须输入项目编号!";
constexpr const char* kProjectNumberNotInAFileName =
    "项目编号会成为文件名的一部分：不能是“.”或“..”，也不能含有 \\ / : * ? \" < > | 或控制字符，由它得到的文件名也不能是设备名（con、prn、aux、nul、com1–com9、lpt1–lpt9）!";
constexpr const char* kNoProjectFolder = "克隆后的文件路径未指定!";
constexpr const char* kUnknownTemplate = "选择克隆模板有误!";
constexpr const char* kUnknownRule = "选择克隆规则有误!";
constexpr const char* kCloneFailed = "克隆报错";
constexpr const char* kTopFileMissing = "找不到装配的顶层文件";
constexpr const char* kLoadFailed = "文件加载失败!";
constexpr const char* kAddComponentFailed = "加载当前部件到克隆装配出错";

// Headings and indent of the listing-window reports that cloneAssembly writes.
constexpr const char* kLoadFailuresTitle = "加载失败详情列表:";
constexpr const char* kNamingFailuresTitle = "命名规则失败列表详情 failures:";
constexpr const char* kReportIndent = "  ";

// Ends the clone operation this command opened, on every way out.
class CloneOperationScope {
public:
    CloneOperationScope() = default;
    // Terminates the operation when end() was never reached, so a throw or an early return inside
    // cloneAssembly still closes it.
    ~CloneOperationScope() {
        if (!ended_) UF_CLONE_terminate();
    }
    CloneOperationScope(const CloneOperationScope&) = delete;
    CloneOperationScope& operator=(const CloneOperationScope&) = delete;
    // The flag is set first, so the destructor does not terminate the operation a second time.
    void end() {
        ended_ = true;
        UF_CLONE_terminate();
    }

private:
    bool ended_ = false;
};

// Returns 1 so that a check can hand its refusal back as the finish result in a single statement.
int refuse(const std::string& message) {
    uc1601(message.c_str(), 1);
    return 1;
}

// The limit in the text comes from zentrik::kProjectNumberMaxBytes when the message is built.
std::string projectNumberTooLong() {
    return "项目编号太长：最多 " + std::to_string(zentrik::kProjectNumberMaxBytes) + " 个字节!";
}

std::string projectExists(const std::string& topFileName) {
    return "项目目录中已有顶层文件 " + topFileName + "，已有的项目不会被覆盖，请换一个项目编号或项目目录!";
}

// Whether the host finds a file at path; a failed query counts as not found.
bool hostFileExists(const std::string& path) {
    // missing starts at 1, so a query that fails without setting it still counts as not found;
    // both the call result and the flag must be 0.
    int missing = 1;
    return UF_CFI_ask_file_exist(path.c_str(), &missing) == 0 && missing == 0;
}

// The buffer is zero-filled, so the string is empty when nothing is written into it.
std::string failMessage(int code) {
    char message[UF_FAIL_MESSAGE_BUFSIZE] = {};
    UF_get_fail_message(code, message);
    return message;
}

}  // namespace

// Loads the dialog from its .dlx file and registers the callbacks; the dialog calls initialize_cb
// before dialogShown_cb.
zentrikToolKits_projectInit::zentrikToolKits_projectInit() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_projectInit.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_projectInit::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_projectInit::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_projectInit::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_projectInit::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_projectInit::dialogShown_cb));
}

// The block pointers found in initialize_cb are taken from the dialog and are not deleted here.
zentrikToolKits_projectInit::~zentrikToolKits_projectInit() {
    delete theDialog;
    theDialog = nullptr;
}

// Returns 0 whatever happens while the dialog is shown.
int zentrikToolKits_projectInit::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

// Every block is looked up before reportMissing runs, so one missing id does not keep the others
// from being bound.
void zentrikToolKits_projectInit::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        wizardProjectInit = lookup.find<Wizard>("wizardProjectInit", "Wizard");
        wizardStepProjectAttr = lookup.find<Group>("wizardStepProjectAttr", "Group");
        group = lookup.find<Group>("group", "Group");
        stringProjectNumber = lookup.find<StringBlock>("stringProjectNumber", "String");
        stringCreateDate = lookup.find<StringBlock>("stringCreateDate", "String");
        stringCustomer = lookup.find<StringBlock>("stringCustomer", "String");
        stringDesigner = lookup.find<StringBlock>("stringDesigner", "String");
        labelHelp01 = lookup.find<Label>("labelHelp01", "Label");
        wizardStepProduct = lookup.find<Group>("wizardStepProduct", "Group");
        group1 = lookup.find<Group>("group1", "Group");
        stringProductNameCN = lookup.find<StringBlock>("stringProductNameCN", "String");
        stringProjectNameEN = lookup.find<StringBlock>("stringProjectNameEN", "String");
        stringProductMaterial = lookup.find<StringBlock>("stringProductMaterial", "String");
        stringProductHD = lookup.find<StringBlock>("stringProductHD", "String");
        stringProductVersion = lookup.find<StringBlock>("stringProductVersion", "String");
        stringProductSize = lookup.find<StringBlock>("stringProductSize", "String");
        labelHelp02 = lookup.find<Label>("labelHelp02", "Label");
        wizardStepTemplate = lookup.find<Group>("wizardStepTemplate", "Group");
        stringTemplate = lookup.find<StringBlock>("stringTemplate", "String");
        stringTemplateRule = lookup.find<StringBlock>("stringTemplateRule", "String");
        FolderBrowserProject = lookup.find<FolderSelection>("FolderBrowserProject", "NativeFolderBrowser");
        buttonGetDate = lookup.find<Button>("buttonGetDate", "Button");
        lookup.reportMissing();
    });
}

void zentrikToolKits_projectInit::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        struct ListFile {
            const char* fileName;
            StringBlock* block;
            const char* blockId;
        };
        // Read in this order; a file that does not open leaves its list empty and the next is read.
        const ListFile listFiles[] = {
            {"Customers.dat", stringCustomer, "stringCustomer"},
            {"Designers.dat", stringDesigner, "stringDesigner"},
            {"ProductMaterial.dat", stringProductMaterial, "stringProductMaterial"},
            {"ProductNameCN.dat", stringProductNameCN, "stringProductNameCN"},
            {"ProductNameEN.dat", stringProjectNameEN, "stringProjectNameEN"},
            {"ProductHB.dat", stringProductHD, "stringProductHD"},
        };
        // One list per file, at the same index as listFiles; every file is read before any block
        // is filled.
        std::vector<std::vector<NXString>> lists(std::size(listFiles));
        for (std::size_t i = 0; i < std::size(listFiles); ++i) zentrik::readConfigFileLines(listFiles[i].fileName, lists[i]);
        // requireBlock resolves each pointer bound in initialize_cb, and its block takes the list
        // read from that file.
        for (std::size_t i = 0; i < std::size(listFiles); ++i)
            zentrik::requireBlock(listFiles[i].block, listFiles[i].blockId).SetListItems(lists[i]);

        // Rule texts are listed in table order; finishProject finds the chosen rule again by its
        // text through findProjectNamingRule.
        std::vector<NXString> rules;
        for (const zentrik::ProjectNamingRule& rule : zentrik::kProjectNamingRules)
            rules.emplace_back(rule.listText, NXString::ModeLocale);
        zentrik::requireBlock(stringTemplateRule, "stringTemplateRule").SetListItems(rules);
        // Templates are listed the same way and are matched back by findProjectTemplate.
        std::vector<NXString> templates;
        for (const zentrik::ProjectTemplate& entry : zentrik::kProjectTemplates)
            templates.emplace_back(entry.listText, NXString::ModeLocale);
        zentrik::requireBlock(stringTemplate, "stringTemplate").SetListItems(templates);
    });
}

int zentrikToolKits_projectInit::update_cb(UIBlock* /*block*/) {
    // The steps check nothing of their own and the date button has no action: all checks run on
    // finish.
    return 0;
}

// guardCallback gives 1 when the finish throws, otherwise finishProject's own result.
int zentrikToolKits_projectInit::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return finishProject(); });
}

// OK goes through apply_cb, so OK and Apply do the same work.
int zentrikToolKits_projectInit::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* zentrikToolKits_projectInit::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

// Each field's label becomes the attribute title and its value the attribute value, written in
// this order.
std::vector<StringBlock*> zentrikToolKits_projectInit::attributeFields() {
    return {
        &zentrik::requireBlock(stringProjectNumber, "stringProjectNumber"),
        &zentrik::requireBlock(stringDesigner, "stringDesigner"),
        &zentrik::requireBlock(stringCreateDate, "stringCreateDate"),
        &zentrik::requireBlock(stringCustomer, "stringCustomer"),
        &zentrik::requireBlock(stringProductNameCN, "stringProductNameCN"),
        &zentrik::requireBlock(stringProjectNameEN, "stringProjectNameEN"),
        &zentrik::requireBlock(stringProductVersion, "stringProductVersion"),
        &zentrik::requireBlock(stringProductMaterial, "stringProductMaterial"),
        &zentrik::requireBlock(stringProductHD, "stringProductHD"),
        &zentrik::requireBlock(stringProductSize, "stringProductSize"),
    };
}

// Cheap checks come first; nothing is cloned or opened until the number, folder, template, rule
// and target file have all passed.
int zentrikToolKits_projectInit::finishProject() {
    // Kept for the whole finish, whose helpers call UF functions.
    zentrik::UfSession uf;

    const std::string projectNumber = zentrik::requireBlock(stringProjectNumber, "stringProjectNumber").Value().GetLocaleText();
    if (projectNumber.empty()) return refuse(kNoProjectNumber);
    // The number names files: one that cannot is refused before anything is looked at or cloned.
    switch (zentrik::checkProjectNumber(projectNumber)) {
        case zentrik::ProjectNumberFault::NotInAFileName: return refuse(kProjectNumberNotInAFileName);
        case zentrik::ProjectNumberFault::TooLong: return refuse(projectNumberTooLong());
        case zentrik::ProjectNumberFault::None: break;
    }

    // An empty path means no folder was chosen.
    const NXString outputDir = zentrik::requireBlock(FolderBrowserProject, "FolderBrowserProject").Path();
    if (outputDir.empty()) return refuse(kNoProjectFolder);

    const std::string sourcePath = zentrik::projectTemplateFolder();
    const zentrik::ProjectTemplate* chosenTemplate =
        zentrik::findProjectTemplate(zentrik::requireBlock(stringTemplate, "stringTemplate").Value().GetLocaleText());
    if (chosenTemplate == nullptr) return refuse(kUnknownTemplate);
    const zentrik::ProjectNamingRule* rule =
        zentrik::findProjectNamingRule(zentrik::requireBlock(stringTemplateRule, "stringTemplateRule").Value().GetLocaleText());
    if (rule == nullptr) return refuse(kUnknownRule);
    // newStr is the text the rule puts into every cloned name, and topFileName is the name the
    // template's top file will have after the clone.
    const std::string newStr = zentrik::projectNamingString(*rule, projectNumber);
    const std::string topFileName = zentrik::projectTopFileName(*rule, newStr, chosenTemplate->topFile);
    // Every part of the clone takes the number the same way as the top file: a device's name there
    // ("con.1_piecePart.prt") would be one in all of them.
    if (zentrik::isDeviceName(topFileName)) return refuse(kProjectNumberNotInAFileName);

    std::string partName;
    // partName is outputDir joined with topFileName, the path the cloned top part will have.
    zentrik::joinPath(outputDir.GetLocaleText(), topFileName.c_str(), partName);
    // A second finish into the same folder would open the old project and write over its data.
    if (hostFileExists(partName)) return refuse(projectExists(topFileName));

    // A non-zero clone status is shown once and becomes the finish result; no part is opened.
    if (int status = cloneAssembly(sourcePath.c_str(), chosenTemplate->topFile, outputDir, newStr.c_str(), rule->type)) {
        uc1601(kCloneFailed, 1);
        return status;
    }

    // The work part is taken before OpenDisplay, because opening the new top part makes it the
    // work part and the former one is needed as the component.
    PartCollection* parts = theSession->Parts();
    BasePart* formerWorkPart = parts->Work();
    // The top file is checked again, since the clone can succeed without writing the file under
    // the expected name.
    if (!hostFileExists(partName)) return refuse(kTopFileMissing);

    PartLoadStatus* openedStatus = nullptr;
    parts->OpenDisplay(NXString(partName, NXString::ModeLocale), &openedStatus);
    // The caller owns the status OpenDisplay hands back; the unique_ptr deletes it on every return
    // below.
    const std::unique_ptr<PartLoadStatus> loadStatus(openedStatus);
    // Any part left unloaded refuses the finish; a null status counts as no failure.
    if (loadStatus && loadStatus->NumberUnloadedParts() >= 1) return refuse(kLoadFailed);

    BasePart* newWorkPart = parts->Work();
    // The attributes are written only after the component was added.
    if (addComponentToAseembly(newWorkPart, formerWorkPart) != 0) return refuse(kAddComponentFailed);

    // The mark is set before the attributes are written, so DoUpdate(mark) updates those changes.
    const Session::UndoMarkId mark = theSession->SetUndoMark(Session::MarkVisibilityVisible, kAttributeUndoMark);
    // Every field is written even when one fails; the finish then reports the failure.
    int result = 0;
    for (StringBlock* field : attributeFields())
        if (createPartStringAttribute(newWorkPart, field->Label(), field->Value()) != 0) result = 1;
    theSession->UpdateManager()->DoUpdate(mark);
    // The clone and the component stay in place even when result is 1.
    return result;
}

int zentrikToolKits_projectInit::cloneAssembly(const char* templateFolder, const char* templateTopFile,
                                               const NXString& projectFolder, const char* namingString,
                                               UF_CLONE_name_rule_type_t ruleType) {
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::UfSession uf;
        std::string templateTop;
        // A throw here makes guardCallback return 1 before any clone call is made.
        if (!zentrik::joinPath(templateFolder, templateTopFile, templateTop))
            throw std::invalid_argument("The clone needs a template folder and a top file");

        // An operation this command did not open is not its to fill or to end.
        if (UF_CLONE_initialise(UF_CLONE_clone_operation) != 0) return 1;
        // From here on every exit ends the operation, through end() or through the destructor.
        CloneOperationScope operation;
        bool failed = false;
        // note only ever sets failed, never clears it, so every step still runs and the first
        // failure is remembered.
        auto note = [&](int status) { failed = failed || status != 0; };

        // Starts with no failure and no lists; LoadStatusScope gives the lists back when the
        // lambda ends.
        UF_PART_load_status_t loadStatus{FALSE, 0, nullptr, nullptr};
        zentrik::LoadStatusScope loadStatusScope(loadStatus);
        note(UF_CLONE_add_assembly(templateTop.c_str(), &loadStatus));
        // A part that failed to load counts as a failure even when the call itself returned 0.
        failed = failed || loadStatus.failed;
        // reportLoadFailures gives the lists back and leaves the record empty, so the scope at the
        // end has nothing left to free.
        reportLoadFailures(&loadStatus);

        // Every part is cloned into projectFolder and named by the rule set below.
        note(UF_CLONE_set_def_action(UF_CLONE_clone));
        note(UF_CLONE_set_def_directory(projectFolder.GetLocaleText()));
        note(UF_CLONE_set_def_naming(UF_CLONE_naming_rule));

        // The rule puts namingString in place of kCloneBaseString in each name; its type comes
        // from the chosen rule.
        UF_CLONE_name_rule_def_t rule{ruleType, zentrik::kCloneBaseString, namingString};
        UF_CLONE_naming_failures_t failures;
        // The record is initialised before its first use and freed by the scope on every exit.
        UF_CLONE_init_naming_failures(&failures);
        zentrik::NamingFailuresScope failuresScope(failures);
        note(UF_CLONE_set_name_rule(&rule, &failures));
        // reportNamingFailures empties the record, so perform_clone fills it afresh instead of
        // adding to the failures of the rule call.
        failed = failed || failures.n_failures > 0;
        reportNamingFailures(&failures);

        note(UF_CLONE_perform_clone(&failures));
        failed = failed || failures.n_failures > 0;
        reportNamingFailures(&failures);

        // The copies are written once the clone is performed; ending the operation only lets go of it.
        operation.end();
        return failed ? 1 : 0;
    });
}

// Returns 0 after the add, or 1 through guardCallback when either part is null or AddComponent
// throws.
int zentrikToolKits_projectInit::addComponentToAseembly(BasePart* assembly, BasePart* partToAdd) {
    return zentrik::guardCallback(theUI, 1, [&] {
        if (assembly == nullptr || partToAdd == nullptr)
            throw std::invalid_argument("A component needs an assembly part and a part to add");
        // The status is owned here and deleted both when AddComponent throws and after it returns.
        PartLoadStatus* addedStatus = nullptr;
        try {
            // The component is named by the part's leaf and placed at point (0, 0, 0) on its
            // original layer.
            assembly->ComponentAssembly()->AddComponent(partToAdd->FullPath(), kAddedComponentReferenceSet,
                                                        partToAdd->Leaf(), Point3d(0.0, 0.0, 0.0), Matrix3x3(),
                                                        Assemblies::ComponentAssembly::kOriginalLayer, &addedStatus, true);
        } catch (...) {
            delete addedStatus;
            throw;
        }
        delete addedStatus;
        return 0;
    });
}

// Returns 0 once the builder committed, or 1 through guardCallback when part is null or a builder
// call throws.
int zentrikToolKits_projectInit::createPartStringAttribute(BasePart* part, const NXString& title, const NXString& value) {
    return zentrik::guardCallback(theUI, 1, [&] {
        if (part == nullptr) throw std::invalid_argument("An attribute needs a part");
        // The builder acts on the part alone.
        const std::vector<NXObject*> objects{part};
        const zentrik::OwnedBuilder<AttributePropertiesBuilder> builder(
            theSession->AttributeManager()->CreateAttributePropertiesBuilder(part, objects,
                                                                             AttributePropertiesBuilder::OperationTypeCreate));
        // No data type is set: the builder writes a string unless told otherwise.
        builder->SetCategory(NXString(kAttributeCategory, NXString::ModeLocale));
        builder->SetTitle(title);
        builder->SetStringValue(value);
        builder->Commit();
        return 0;
    });
}

void zentrikToolKits_projectInit::reportLoadFailures(UF_PART_load_status_p_t loadStatus) {
    if (loadStatus == nullptr) return;
    // The release scope exists before the failed test, so the lists are given back even when
    // nothing failed.
    zentrik::LoadStatusScope release(*loadStatus);
    if (!loadStatus->failed) return;
    NXOpen::ListingWindow* listing = theSession->ListingWindow();
    listing->Open();
    listing->WriteLine(kLoadFailuresTitle);
    // Two lines for each part: the host's message for its status, then its file name.
    for (int i = 0; i < loadStatus->n_parts; ++i) {
        listing->WriteLine(kReportIndent + failMessage(loadStatus->statuses[i]));
        listing->WriteLine(std::string(kReportIndent) + loadStatus->file_names[i]);
    }
    listing->WriteLine("");
}

void zentrikToolKits_projectInit::reportNamingFailures(UF_CLONE_naming_failures_p_t failures) {
    if (failures == nullptr) return;
    zentrik::NamingFailuresScope release(*failures);
    // The lists are still given back by the scope when the count is below 1.
    if (failures->n_failures < 1) return;
    NXOpen::ListingWindow* listing = theSession->ListingWindow();
    listing->Open();
    listing->WriteLine(kNamingFailuresTitle);
    for (int i = 0; i < failures->n_failures; ++i) {
        listing->WriteLine(kReportIndent + failMessage(failures->statuses[i]));
        // Each failure is reported as its input name and the output name the rule made for it.
        listing->WriteLine(std::string(kReportIndent) + failures->input_names[i] + " -> " + failures->output_names[i]);
    }
    listing->WriteLine("");
}
