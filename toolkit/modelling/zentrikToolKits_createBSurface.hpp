// B-surface from faces: the selected faces become B-surface sheets of one extract feature, put on a
// chosen layer in a chosen colour, the originals optionally hidden.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/LayerBlock.hxx"
#include "NXOpen/BlockStyler/ObjectColorPicker.hxx"
#include "NXOpen/BlockStyler/Separator.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_createBSurface {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_createBSurface();
    ~zentrikToolKits_createBSurface();
    zentrikToolKits_createBSurface(const zentrikToolKits_createBSurface&) = delete;
    zentrikToolKits_createBSurface& operator=(const zentrikToolKits_createBSurface&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Extracts the objects as B-surface sheets of one feature and puts every sheet on the layer in
    // the colour: 1 when the builder made nothing or something that is not a body feature,
    // otherwise the status of the last UF_OBJ_set_color (0 when there was none). Host exceptions
    // pass on to the caller.
    int CreateBSurfaceFeature(const std::vector<NXOpen::DisplayableObject*>& objects, bool hide, int color, int layer);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::FaceCollector* face_select0 = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::LayerBlock* layer0 = nullptr;
    NXOpen::BlockStyler::ObjectColorPicker* colorPicker0 = nullptr;
    NXOpen::BlockStyler::Separator* separator0 = nullptr;
    NXOpen::BlockStyler::Toggle* toggle0 = nullptr;
};
