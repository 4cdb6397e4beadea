#include "toolkit/entry/zentrikToolKits_Preferences.hpp"

#include <memory>

#include "common/DialogFrame.hpp"
#include "common/FileLineReaders.hpp"
#include "common/InstallPaths.hpp"
#include "toolkit/entry/PreferencesXml.hpp"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolKits_Preferences::theSession = nullptr;
UI* zentrikToolKits_Preferences::theUI = nullptr;

namespace {

struct ListFileButton {
    Button* zentrikToolKits_Preferences::*block;
    const char* fileName;
    const char* failureMessage;
};

// The list files the buttons open, in the order the buttons are compared.
constexpr ListFileButton kListFileButtons[] = {
    {&zentrikToolKits_Preferences::buttonCustomerList, "Customers.dat", "打开客户列表文件失败!"},
    {&zentrikToolKits_Preferences::buttonDesignerList, "Designers.dat", "打开设计人员列表文件失败!"},
    {&zentrikToolKits_Preferences::buttonProductCN, "ProductNameCN.dat", "打开产品中文目录文件失败!"},
    {&zentrikToolKits_Preferences::buttonProductEN, "ProductNameEN.dat", "打开产品英文目录文件失败!"},
    {&zentrikToolKits_Preferences::buttonMaterialList, "ProductMaterial.dat", "打开产品材料库文件失败!"},
    {&zentrikToolKits_Preferences::buttonProductHB, "ProductHB.dat", "打开产品硬度表文件失败!"},
};

}  // namespace

zentrikToolKits_Preferences::zentrikToolKits_Preferences() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    theDlxFileName = "zentrikToolKits_Preferences.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_Preferences::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_Preferences::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_Preferences::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_Preferences::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_Preferences::dialogShown_cb));
}

zentrikToolKits_Preferences::~zentrikToolKits_Preferences() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_Preferences::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_Preferences::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        explorerRoot = lookup.find<Explorer>("explorerRoot", "Explorer");
        NodeProjectInitAttr3 = lookup.find<Group>("NodeProjectInitAttr3", "Group");
        buttonCustomerList = lookup.find<Button>("buttonCustomerList", "Button");
        buttonDesignerList = lookup.find<Button>("buttonDesignerList", "Button");
        buttonProductCN = lookup.find<Button>("buttonProductCN", "Button");
        buttonProductEN = lookup.find<Button>("buttonProductEN", "Button");
        buttonMaterialList = lookup.find<Button>("buttonMaterialList", "Button");
        buttonProductHB = lookup.find<Button>("buttonProductHB", "Button");
        explorerNodeImportParts = lookup.find<Group>("explorerNodeImportParts", "Group");
        nativeFolderBrowserImportParts = lookup.find<FolderSelection>("nativeFolderBrowserImportParts", "NativeFolderBrowser");
        lookup.reportMissing();
    });
}

void zentrikToolKits_Preferences::dialogShown_cb() {
    zentrik::guardCallback(theUI, [&] {
        // The chosen folder is not kept between openings: an empty path starts at the Data folder.
        std::unique_ptr<PropertyList> properties(
            zentrik::requireBlock(nativeFolderBrowserImportParts, "nativeFolderBrowserImportParts").GetProperties());
        if (properties->GetString("Path").empty()) properties->SetString("Path", zentrik::getDataDir());
    });
}

int zentrikToolKits_Preferences::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        std::string path;
        zentrik::joinPath(zentrik::getConfigurationsDir().GetLocaleText(), zentrik::kToolkitPreferencesFile, path);
        if (!zentrik::saveExplorerToXml(&zentrik::requireBlock(explorerRoot, "explorerRoot"), path.c_str())) {
            uc1601("写入XML文件失败！", 1);
            return 1;
        }
        return 0;
    });
}

int zentrikToolKits_Preferences::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

int zentrikToolKits_Preferences::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        for (const ListFileButton& button : kListFileButtons) {
            if (block != this->*button.block) continue;
            if (zentrik::openConfigFileInNotepad(button.fileName) != 0) {
                uc1601(button.failureMessage, 1);
                return 1;
            }
            return 0;
        }
        return 0;
    });
}

PropertyList* zentrikToolKits_Preferences::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

NXString zentrikToolKits_Preferences::getStandardPartsPath() {
    std::unique_ptr<PropertyList> properties(
        zentrik::requireBlock(nativeFolderBrowserImportParts, "nativeFolderBrowserImportParts").GetProperties());
    return properties->GetString("Path");
}
