/*
 * Imports a standard feature part chosen from a list into the work part at a picked point.
 * initialize_cb reads the settings file in the data folder's feature folder, where each line holds
 * a name, a part file and a picture file, and fills three lists that share one index. update_cb
 * shows the picture of the selected list item and enables the point block only for a valid
 * selection. Apply checks the selection again and imports the matching part at the point, oriented
 * like the WCS. The lists are filled once per initialisation and indexed by the list box's
 * SelectedItemIndex.
 */
#include "toolkit/modelling/zentrikToolKits_stdImportParts.hpp"

#include <memory>

#include "NXOpen/PartCollection.hxx"
#include "common/DialogFrame.hpp"
#include "common/FileLineReaders.hpp"
#include "common/InstallPaths.hpp"
#include "common/PartImport.hpp"
#include "common/TextSplitting.hpp"
#include "common/UfSession.hpp"
#include "uf/uf_cfi.h"
#include "uf/uf_ui.h"

using namespace NXOpen;
using namespace NXOpen::BlockStyler;

Session* zentrikToolKits_stdImportParts::theSession = nullptr;
UI* zentrikToolKits_stdImportParts::theUI = nullptr;

namespace {
// Folder under the data directory that holds the settings file, the part files and their pictures.
constexpr const char* kFeatureFolder = "standardFeaturePart";
constexpr const char* kSettingsFile = "STDFeatureSet.dat";
// Picture shown before any item is chosen.
constexpr const char* kEmptyPicture = "imageEmptyName.bmp";

std::string featureFolder() {
    std::string folder;
    zentrik::joinPath(zentrik::getDataDir().GetLocaleText(), kFeatureFolder, folder);
    return folder;
}
}  // namespace

zentrikToolKits_stdImportParts::zentrikToolKits_stdImportParts() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    // The work part is taken once, here, so imports go into the part that was the work part when
    // the dialog was built.
    workPart = theSession->Parts()->Work();
    theDlxFileName = "zentrikToolKits_stdImportParts.dlx";
    theDialog = theUI->CreateDialog(theDlxFileName);
    theDialog->AddApplyHandler(make_callback(this, &zentrikToolKits_stdImportParts::apply_cb));
    theDialog->AddOkHandler(make_callback(this, &zentrikToolKits_stdImportParts::ok_cb));
    theDialog->AddUpdateHandler(make_callback(this, &zentrikToolKits_stdImportParts::update_cb));
    theDialog->AddInitializeHandler(make_callback(this, &zentrikToolKits_stdImportParts::initialize_cb));
    theDialog->AddDialogShownHandler(make_callback(this, &zentrikToolKits_stdImportParts::dialogShown_cb));
}

zentrikToolKits_stdImportParts::~zentrikToolKits_stdImportParts() {
    delete theDialog;
    theDialog = nullptr;
}

int zentrikToolKits_stdImportParts::Show() {
    zentrik::guardCallback(theUI, [&] { theDialog->Show(); });
    return 0;
}

void zentrikToolKits_stdImportParts::initialize_cb() {
    zentrik::guardCallback(theUI, [&] {
        zentrik::BlockLookup lookup(theDialog);
        group0 = lookup.find<Group>("group0", "Group");
        list_box0 = lookup.find<ListBox>("list_box0", "ListBox");
        group01 = lookup.find<Group>("group01", "Group");
        point0 = lookup.find<SpecifyPoint>("point0", "SpecifyPoint");
        manip0 = lookup.find<SpecifyOrientation>("manip0", "SpecifyOrientation");
        drawingArea0 = lookup.find<DrawingArea>("drawingArea0", "DrawingArea");
        scrolledWindow = lookup.find<ScrolledWindow>("scrolledWindow", "ScrolledWindow");
        lookup.reportMissing();

        const std::string folder = featureFolder();
        std::string settingsPath;
        std::string emptyPicture;
        zentrik::joinPath(folder.c_str(), kSettingsFile, settingsPath);
        zentrik::joinPath(folder.c_str(), kEmptyPicture, emptyPicture);
        // The point stays disabled until update_cb sees a valid list selection.
        point0->SetEnable(false);

        std::vector<NXString> lines;
        zentrik::readSettingsFileLines(settingsPath.c_str(), lines);
        int status = 0;
        // The file is checked only after it has been read. A status of 1 means it was not found:
        // the message is shown and the method returns before the lists, the list box or the
        // picture are set.
        UF_CFI_ask_file_exist(settingsPath.c_str(), &status);
        if (status == 1) {
            uc1601(("没有找到配置文件:" + settingsPath).c_str(), 1);
            return;
        }
        for (const NXString& line : lines) {
            std::vector<NXString> fields;
            zentrik::splitString(",", line.GetLocaleText(), fields);
            // A line needs a name, a part and a picture; a shorter one is skipped in all three
            // lists, so entry i of each still belongs to list item i.
            if (fields.size() < 3) continue;
            featureNames.push_back(fields[0]);
            // Paths are the feature folder plus the separator plus the file field. For example,
            // the line "Bolt,bolt.prt,bolt.bmp" gives "<folder><sep>bolt.prt" and
            // "<folder><sep>bolt.bmp".
            partPaths.emplace_back(folder + zentrik::kPathSeparator + fields[1].GetLocaleText());
            picturePaths.emplace_back(folder + zentrik::kPathSeparator + fields[2].GetLocaleText());
        }
        // The count of lines with at least three fields, which equals the number of list items.
        featureCount = static_cast<int>(featureNames.size());
        list_box0->SetListItems(featureNames);
        drawingArea0->SetImage(emptyPicture);
        // After the names are handed to the list box, only the path lists keep the entries; the
        // list box shows the names.
        featureNames.clear();
    });
}

void zentrikToolKits_stdImportParts::dialogShown_cb() {}

// The property list is released when this returns; the index is read fresh on each call.
int zentrikToolKits_stdImportParts::selectedIndex() {
    std::unique_ptr<PropertyList> properties(zentrik::requireBlock(list_box0, "list_box0").GetProperties());
    return properties->GetInteger("SelectedItemIndex");
}

// Only changes of the list box matter. With three valid lines, an index of 3 or -1 leaves the
// picture unchanged and disables the point.
int zentrikToolKits_stdImportParts::update_cb(UIBlock* block) {
    return zentrik::guardCallback(theUI, 0, [&] {
        if (block != list_box0) return 0;
        zentrik::requireBlock(scrolledWindow, "scrolledWindow").SetShow(true);
        const int index = selectedIndex();
        const bool chosen = index >= 0 && index < static_cast<int>(picturePaths.size());
        if (chosen) zentrik::requireBlock(drawingArea0, "drawingArea0").SetImage(picturePaths[index]);
        zentrik::requireBlock(point0, "point0").SetEnable(chosen);
        return 0;
    });
}

int zentrikToolKits_stdImportParts::apply_cb() {
    return zentrik::guardCallback(theUI, 1, [&] {
        SpecifyPoint& point = zentrik::requireBlock(point0, "point0");
        const int index = selectedIndex();
        // The index is checked again here because Apply can run without any list change having
        // happened.
        if (index < 0 || index >= static_cast<int>(partPaths.size())) {
            point.SetEnable(false);
            uc1601("请选择一个标准件特征导入", 1);
            return 1;
        }
        point.SetEnable(true);
        // Imports with a named group, no views, no CAM objects and layer option 1, at the point
        // currently given in the point block.
        return importPartWCS(partPaths[index], true, false, false, 1, point.Point());
    });
}

int zentrikToolKits_stdImportParts::ok_cb() {
    return zentrik::guardCallback(theUI, 1, [&] { return apply_cb(); });
}

PropertyList* zentrikToolKits_stdImportParts::GetBlockProperties(const char* blockId) {
    return theDialog->GetBlockProperties(blockId);
}

// Hands the path and options to the shared WCS import helper; a thrown failure becomes 1 through
// the guard.
int zentrikToolKits_stdImportParts::importPartWCS(const NXString& path, bool createNamedGroup, bool importViews,
                                                  bool importCamObjects, int layerOption, const Point3d& point) {
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::importPartAtWcs(*workPart, {path.GetLocaleText(), createNamedGroup, importViews, importCamObjects,
                                             layerOption, point});
        return 0;
    });
}

// Same options as importPartWCS, but the part is placed using the given coordinate system instead
// of the WCS.
int zentrikToolKits_stdImportParts::importPartSpecifiedCSYS(const NXString& path, bool createNamedGroup,
                                                            bool importViews, bool importCamObjects, int layerOption,
                                                            const Point3d& point, CoordinateSystem* coordinateSystem) {
    return zentrik::guardCallback(theUI, 1, [&] {
        zentrik::importPartAtCsys({path.GetLocaleText(), createNamedGroup, importViews, importCamObjects, layerOption, point},
                                  coordinateSystem);
        return 0;
    });
}
