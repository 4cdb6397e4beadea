// Rename component: saves the selected component's part under a new name in its folder (the loaded
// part then refers to the new file), saves the loaded assemblies that use it so none points at the
// old file, and deletes the old file.
#pragma once

#include <string>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_renameComponent {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_renameComponent();
    ~zentrikToolKits_renameComponent();
    zentrikToolKits_renameComponent(const zentrikToolKits_renameComponent&) = delete;
    zentrikToolKits_renameComponent& operator=(const zentrikToolKits_renameComponent&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // The part of the first selected component; null when nothing is selected or its part is not
    // loaded.
    NXOpen::BasePart* getSelectedPart();

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::ListingWindow* lw = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::SelectObject* selection0 = nullptr;
    NXOpen::BlockStyler::StringBlock* string0 = nullptr;
    NXOpen::BlockStyler::Toggle* toggle0 = nullptr;

private:
    // The rename itself; the status apply_cb answers.
    int renamePart();
    // Saves the loaded parts that hold the part as a component or hold bodies linked from its
    // bodies, so they name its new file; false after naming one that failed.
    bool saveReferringParts(NXOpen::BasePart* part);
    // Shows the message and empties the name field.
    void refuseAndClear(const char* message);

    NXOpen::NXString oldFullPath_;
    NXOpen::NXString newName_;
    NXOpen::NXString newFullPath_;
    NXOpen::NXString leafName_;
};
