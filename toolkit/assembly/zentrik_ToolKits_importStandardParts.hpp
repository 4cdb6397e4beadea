// Standard-part import: browse the part library under the install folder (category, two folder
// levels, part files) and import the chosen part into the work part at a point, oriented like the
// WCS or like a specified coordinate system. The dialog stays open for further imports.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/CoordinateSystem.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/ScrolledWindow.hxx"
#include "NXOpen/BlockStyler/Separator.hxx"
#include "NXOpen/BlockStyler/CoordinateSystemBlock.hxx"
#include "NXOpen/BlockStyler/PointBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrik_ToolKits_importStandardParts {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrik_ToolKits_importStandardParts();
    ~zentrik_ToolKits_importStandardParts();
    zentrik_ToolKits_importStandardParts(const zentrik_ToolKits_importStandardParts&) = delete;
    zentrik_ToolKits_importStandardParts& operator=(const zentrik_ToolKits_importStandardParts&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Rebuilds the tree for the chosen category.
    void fillTreeContent();
    // The "Data" entry (full path) of the first selected node; empty when none is selected.
    std::string getSelectedNodeData();
    // Appends the name and full path of each subfolder of path ("." and ".." skipped).
    void getJustCurrentDir(const std::string& path, std::vector<NXOpen::NXString>& names, std::vector<std::string>& fullPaths);
    // Appends the name and full path of each file of path matching "*." + extension, letter case
    // ignored as the host's file system does.
    void getJustCurrentFile(const std::string& path, const std::string& extension, std::vector<NXOpen::NXString>& names,
                            std::vector<std::string>& fullPaths);
    // Imports the part file at the point; 0 when imported, 1 after a failure (shown in the
    // "Block Styler" box).
    int importPartWCS(const std::string& path, bool createNamedGroup, bool importViews, bool importCamObjects,
                      int layerOption, const NXOpen::Point3d& point);
    int importPartSpecifiedCSYS(const std::string& path, bool createNamedGroup, bool importViews, bool importCamObjects,
                                int layerOption, const NXOpen::Point3d& point, NXOpen::CoordinateSystem* coordinateSystem);

    void OnSelectCallback(NXOpen::BlockStyler::Tree* tree, NXOpen::BlockStyler::Node* node, int columnId, bool selected);
    void OnMenuCallback(NXOpen::BlockStyler::Tree* tree, NXOpen::BlockStyler::Node* node, int columnId);
    void OnMenuSelectionCallback(NXOpen::BlockStyler::Tree* tree, NXOpen::BlockStyler::Node* node, int menuItemId);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::ScrolledWindow* scrolledWindowMain = nullptr;
    NXOpen::BlockStyler::Enumeration* enumTop = nullptr;
    NXOpen::BlockStyler::Group* groupFolder = nullptr;
    NXOpen::BlockStyler::Group* groupTree = nullptr;
    NXOpen::BlockStyler::Tree* tree_control0 = nullptr;
    NXOpen::BlockStyler::Group* groupLegend = nullptr;
    NXOpen::BlockStyler::Label* labelLegend = nullptr;
    NXOpen::BlockStyler::Group* groupSetting = nullptr;
    NXOpen::BlockStyler::Group* groupImport = nullptr;
    NXOpen::BlockStyler::Group* groupOtherSet = nullptr;
    NXOpen::BlockStyler::Toggle* toggleCreateGroup = nullptr;
    NXOpen::BlockStyler::Toggle* toggleView = nullptr;
    NXOpen::BlockStyler::Toggle* toggleCAM = nullptr;
    NXOpen::BlockStyler::Enumeration* enumLayer = nullptr;
    NXOpen::BlockStyler::Enumeration* enumPosition = nullptr;
    NXOpen::BlockStyler::SpecifyPoint* pointPosition = nullptr;
    NXOpen::BlockStyler::SpecifyCSYS* csSpecify = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::Button* buttonImport = nullptr;
    NXOpen::BlockStyler::Group* groupAction = nullptr;
    NXOpen::BlockStyler::Button* buttonCreatePics = nullptr;
    NXOpen::BlockStyler::Button* buttonBrowse = nullptr;
    NXOpen::BlockStyler::Separator* separator0 = nullptr;
    NXOpen::BlockStyler::Label* labelHelp = nullptr;
    NXOpen::Part* workPart = nullptr;

private:
    // The import the button asks for: 0 done, 1 refused or failed (after the message).
    int importSelectedPart();
};
