// Add to component: moves the selected body into the picked component's part by a WAVE link, which
// may be kept, and the source body may be deleted.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_add2Component {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_add2Component();
    ~zentrikToolKits_add2Component();
    zentrikToolKits_add2Component(const zentrikToolKits_add2Component&) = delete;
    zentrikToolKits_add2Component& operator=(const zentrikToolKits_add2Component&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::SelectObject* selectionObject = nullptr;
    NXOpen::BlockStyler::SelectObject* selectionParent = nullptr;
    NXOpen::BlockStyler::Group* group1 = nullptr;
    NXOpen::BlockStyler::Toggle* toggleAssociate = nullptr;
    NXOpen::BlockStyler::Toggle* toggleDeleteObjects = nullptr;

private:
    // The move itself: the status apply_cb answers.
    int addBody();
};
