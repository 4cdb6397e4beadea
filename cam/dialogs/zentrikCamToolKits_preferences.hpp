// CAM preferences: the default master name and number width of program groups, written to
// zentrikCamToolKitsPreferences.xml.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Explorer.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "common/Export.hpp"

// Each instance owns one dialog built from its layout file; copying is deleted so that dialog is
// deleted once, by the one destructor.
class ZENTRIK_EXPORT zentrikCamToolKits_preferences {
public:
    // Set by every constructor and shared by every instance.
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikCamToolKits_preferences();
    ~zentrikCamToolKits_preferences();
    zentrikCamToolKits_preferences(const zentrikCamToolKits_preferences&) = delete;
    zentrikCamToolKits_preferences& operator=(const zentrikCamToolKits_preferences&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    std::string theDlxFileName;
    // Created by the constructor and deleted by the destructor.
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    // The block whose groups Apply writes to the file; none of the class's methods read the string
    // blocks or groups below.
    NXOpen::BlockStyler::Explorer* explorerRoot = nullptr;
    NXOpen::BlockStyler::Group* ENBaseSetting = nullptr;
    NXOpen::BlockStyler::StringBlock* stringMasterName = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProgramPostFix = nullptr;
    NXOpen::BlockStyler::Group* ENProgramOrder = nullptr;
    NXOpen::BlockStyler::StringBlock* stringProgramOwner = nullptr;
};
