// The project initialisation wizard: collects the project and product data and the template, then
// clones the template assembly into the project folder under the project number, opens the new top
// part, adds the former work part to it as a component and writes the ten project attributes.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/FolderSelection.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Wizard.hxx"
#include "common/Export.hpp"
#include "uf/uf_clone.h"
#include "uf/uf_part.h"

class ZENTRIK_EXPORT zentrikToolKits_projectInit {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_projectInit();
    ~zentrikToolKits_projectInit();
    zentrikToolKits_projectInit(const zentrikToolKits_projectInit&) = delete;
    zentrikToolKits_projectInit& operator=(const zentrikToolKits_projectInit&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Clones the template assembly templateFolder/templateTopFile into projectFolder, every copy
    // named by the rule with namingString in place of the base string. 0 when the clone was made;
    // 1 when a clone call failed, a part could not be loaded or named, or an exception stopped it.
    int cloneAssembly(const char* templateFolder, const char* templateTopFile, const NXOpen::NXString& projectFolder,
                      const char* namingString, UF_CLONE_name_rule_type_t ruleType);
    // Adds partToAdd to assembly as a component named by its leaf, reference set "None". 0, or 1
    // on an exception.
    int addComponentToAseembly(NXOpen::BasePart* assembly, NXOpen::BasePart* partToAdd);
    // Writes one string attribute of the project category on the part. 0, or 1 on an exception.
    int createPartStringAttribute(NXOpen::BasePart* part, const NXOpen::NXString& title, const NXOpen::NXString& value);
    // Write the failures a record holds to the listing window, then give its lists back to the host
    // and leave it empty.
    void reportNamingFailures(UF_CLONE_naming_failures_p_t failures);
    void reportLoadFailures(UF_PART_load_status_p_t loadStatus);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::Wizard* wizardProjectInit = nullptr;
    NXOpen::BlockStyler::Group* wizardStepProjectAttr = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProjectNumber = nullptr;
    NXOpen::BlockStyler::StringBlock* stringCreateDate = nullptr;
    NXOpen::BlockStyler::StringBlock* stringCustomer = nullptr;
    NXOpen::BlockStyler::StringBlock* stringDesigner = nullptr;
    NXOpen::BlockStyler::Label* labelHelp01 = nullptr;
    NXOpen::BlockStyler::Group* wizardStepProduct = nullptr;
    NXOpen::BlockStyler::Group* group1 = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProductNameCN = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProjectNameEN = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProductMaterial = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProductHD = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProductVersion = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProductSize = nullptr;
    NXOpen::BlockStyler::Label* labelHelp02 = nullptr;
    NXOpen::BlockStyler::Group* wizardStepTemplate = nullptr;
    NXOpen::BlockStyler::StringBlock* stringTemplate = nullptr;
    NXOpen::BlockStyler::StringBlock* stringTemplateRule = nullptr;
    NXOpen::BlockStyler::FolderSelection* FolderBrowserProject = nullptr;
    NXOpen::BlockStyler::Button* buttonGetDate = nullptr;

private:
    // The finish: the checks, the clone, the new top part and its attributes.
    int finishProject();
    // The fields written as project attributes, in the order they are written.
    std::vector<NXOpen::BlockStyler::StringBlock*> attributeFields();
};
