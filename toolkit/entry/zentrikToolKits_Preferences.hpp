// Preferences of the general toolkit: opens the six list files in Notepad, picks the standard-parts
// folder, and writes the values to zentrikToolKitsPreferences.xml.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/Explorer.hxx"
#include "NXOpen/BlockStyler/FolderSelection.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_Preferences {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_Preferences();
    ~zentrikToolKits_Preferences();
    zentrikToolKits_Preferences(const zentrikToolKits_Preferences&) = delete;
    zentrikToolKits_Preferences& operator=(const zentrikToolKits_Preferences&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // The folder browser's current path.
    NXOpen::NXString getStandardPartsPath();

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Explorer* explorerRoot = nullptr;
    NXOpen::BlockStyler::Group* NodeProjectInitAttr3 = nullptr;
    NXOpen::BlockStyler::Button* buttonCustomerList = nullptr;
    NXOpen::BlockStyler::Button* buttonDesignerList = nullptr;
    NXOpen::BlockStyler::Button* buttonProductCN = nullptr;
    NXOpen::BlockStyler::Button* buttonProductEN = nullptr;
    NXOpen::BlockStyler::Button* buttonMaterialList = nullptr;
    NXOpen::BlockStyler::Button* buttonProductHB = nullptr;
    NXOpen::BlockStyler::Group* explorerNodeImportParts = nullptr;
    NXOpen::BlockStyler::FolderSelection* nativeFolderBrowserImportParts = nullptr;
};
