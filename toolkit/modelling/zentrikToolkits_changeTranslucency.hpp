// Face translucency: the selected faces take the dialog's translucency at once, on every change of
// the selection or the value, each change under its own undo mark. The session's translucency
// display is switched on first, with the user's consent, since the change is invisible without it.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/Session.hxx"
#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/IntegerBlock.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolkits_changeTranslucency {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolkits_changeTranslucency();
    ~zentrikToolkits_changeTranslucency();
    zentrikToolkits_changeTranslucency(const zentrikToolkits_changeTranslucency&) = delete;
    zentrikToolkits_changeTranslucency& operator=(const zentrikToolkits_changeTranslucency&) = delete;

    // 0 when the dialog was shown (or a standard exception was reported), 1 when the user kept the
    // translucency display off and the dialog was not shown.
    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Gives the objects the translucency (and line width 5) under a new undo mark "Change Face
    // Translucency": 0, or 1 after a failure shown in the "Block Styler" box.
    int zentrikToolkits_changeTranslucencyFunctions(const std::vector<NXOpen::TaggedObject*>& objects, int translucency);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* groupSelection = nullptr;
    NXOpen::BlockStyler::FaceCollector* faceSelect = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integer0 = nullptr;

private:
    int applySelection();
};
