// Corner-relief slots: every corner edge between the neighbouring faces of a selected face gets a
// cylinder of the dialog's diameter subtracted from its body, as long as the edge; the cylinders are
// gathered in one hidden feature set.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/RadiusDimension.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_createSlot {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_createSlot();
    ~zentrikToolKits_createSlot();
    zentrikToolKits_createSlot(const zentrikToolKits_createSlot&) = delete;
    zentrikToolKits_createSlot& operator=(const zentrikToolKits_createSlot&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    int filter_cb(NXOpen::BlockStyler::UIBlock* block, NXOpen::TaggedObject* selectObject);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // A cylinder of the diameter along the edge, subtracted from the edge's body, its height the
    // measured length of the edge: 0 with the feature's tag in *feature, or 1 after a failure shown
    // in the "Block Styler" box (*feature not written).
    int createCylinder(unsigned int edge, double diameter, unsigned int* feature);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::Label* labelLegend = nullptr;
    NXOpen::BlockStyler::Group* groupSetting = nullptr;
    NXOpen::BlockStyler::FaceCollector* face_select = nullptr;
    NXOpen::BlockStyler::RadiusDimension* radius_dimValue = nullptr;
};
