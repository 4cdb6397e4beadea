/*
 * Builds the CAM preferences dialog from its layout file and, on Apply or OK, writes the explorer
 * block's groups to the preferences XML file in the configurations folder. The constructor
 * registers the handlers, initialize_cb looks up the blocks by name, and apply_cb saves through
 * saveExplorerToXml. OK runs the same save as Apply. Each callback runs its work inside
 * guardCallback with the host UI.
 */
#include "cam/dialogs/zentrikCamToolKits_preferences.hpp"

#include "cam/preferences/CamPreferencesXml.hpp"
#include "common/DialogFrame.hpp"
#include "common/InstallPaths.hpp"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

// Shared by every instance and set again by each constructor.
Session* zentrikCamToolKits_preferences::theSession = nullptr;
UI* zentrikCamToolKits_preferences::theUI = nullptr;

zentrikCamToolKits_preferences::zentrikCamToolKits_preferences() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikCamToolKits_preferences.dlx";
    // The handlers registered next are bound to this object, so it must stay alive while the
    // dialog is shown; the destructor deletes the dialog created here.
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikCamToolKits_preferences::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikCamToolKits_preferences::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikCamToolKits_preferences::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikCamToolKits_preferences::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikCamToolKits_preferences::dialogShown_cb));
}

zentrikCamToolKits_preferences::~zentrikCamToolKits_preferences() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikCamToolKits_preferences::Show() {
    // Show answers 0 whatever happens inside the guard.
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikCamToolKits_preferences::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        explorerRoot = lookup.find<Explorer>("explorerRoot", "Explorer");
        ENBaseSetting = lookup.find<Group>("ENBaseSetting", "Group");
        stringMasterName = lookup.find<StringBlock>("stringMasterName", "String");
        stringProgramPostFix = lookup.find<StringBlock>("stringProgramPostFix", "String");
        ENProgramOrder = lookup.find<Group>("ENProgramOrder", "Group");
        stringProgramOwner = lookup.find<StringBlock>("stringProgramOwner", "String");
        lookup.reportMissing();
    });
}

// The dialog starts from its layout's values; the file is never read back here.
void zentrikCamToolKits_preferences::dialogShown_cb() {}

int zentrikCamToolKits_preferences::apply_cb() {
    // The fallback 1 is what the guard answers if the save throws; a non-zero answer keeps the
    // dialog open.
    return zentrik::guardCallback(theUI, 1, [&] {
        std::string path;
        // path is filled in as the configurations folder joined with the preferences file name.
        zentrik::joinPath(zentrik::getConfigurationsDir().GetLocaleText(), zentrik::kCamPreferencesFile, path);
        if (!zentrik::saveExplorerToXml(&zentrik::requireBlock(explorerRoot, "explorerRoot"), path.c_str())) {
            // Tells the user the XML write failed and answers 1, so the dialog stays open for
            // another try.
            uc1601("写入XML文件失败！", 1);
            return 1;
        }
        return 0;
    });
}

int zentrikCamToolKits_preferences::ok_cb() {
    // OK does exactly what Apply does; a failed save answers 1 here too.
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

// No block change needs handling, so updates always answer 0.
int zentrikCamToolKits_preferences::update_cb(UIBlock*) { return 0; }

// Passes the request straight to the dialog; a block id unknown to the layout is the dialog's to
// handle.
PropertyList* zentrikCamToolKits_preferences::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}
