// Standard feature import: a list of standard features (part files of the install folder, each with
// a picture) read from STDFeatureSet.dat; the chosen one is imported into the work part at a point,
// oriented like the WCS.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/CoordinateSystem.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/DrawingArea.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/ListBox.hxx"
#include "NXOpen/BlockStyler/ScrolledWindow.hxx"
#include "NXOpen/BlockStyler/OrientationBlock.hxx"
#include "NXOpen/BlockStyler/PointBlock.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_stdImportParts {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_stdImportParts();
    ~zentrikToolKits_stdImportParts();
    zentrikToolKits_stdImportParts(const zentrikToolKits_stdImportParts&) = delete;
    zentrikToolKits_stdImportParts& operator=(const zentrikToolKits_stdImportParts&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // 0 when imported; 1 after a failure, shown in the "Block Styler" box.
    int importPartWCS(const NXOpen::NXString& path, bool createNamedGroup, bool importViews, bool importCamObjects,
                      int layerOption, const NXOpen::Point3d& point);
    int importPartSpecifiedCSYS(const NXOpen::NXString& path, bool createNamedGroup, bool importViews,
                                bool importCamObjects, int layerOption, const NXOpen::Point3d& point,
                                NXOpen::CoordinateSystem* coordinateSystem);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::ListBox* list_box0 = nullptr;
    NXOpen::BlockStyler::Group* group01 = nullptr;
    NXOpen::BlockStyler::SpecifyPoint* point0 = nullptr;
    NXOpen::BlockStyler::SpecifyOrientation* manip0 = nullptr;
    NXOpen::BlockStyler::DrawingArea* drawingArea0 = nullptr;
    NXOpen::BlockStyler::ScrolledWindow* scrolledWindow = nullptr;

    // Entry i of each list belongs to line i of the settings file.
    std::vector<NXOpen::NXString> featureNames;
    std::vector<NXOpen::NXString> partPaths;
    std::vector<NXOpen::NXString> picturePaths;
    int featureCount = 0;
    NXOpen::Part* workPart = nullptr;

private:
    // The index of the selected list item, below 0 when none is selected.
    int selectedIndex();
};
