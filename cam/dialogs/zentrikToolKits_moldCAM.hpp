// Mould machining: a machine-type list, a function tree, a picture and a table of machining steps
// filled with two fixed rows. It shows only; Apply and OK change nothing in the part.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/DrawingArea.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/ScrolledWindow.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT zentrikToolKits_moldCAM {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolKits_moldCAM();
    ~zentrikToolKits_moldCAM();
    zentrikToolKits_moldCAM(const zentrikToolKits_moldCAM&) = delete;
    zentrikToolKits_moldCAM& operator=(const zentrikToolKits_moldCAM&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* groupsetting = nullptr;
    NXOpen::BlockStyler::Enumeration* enumMachineType = nullptr;
    NXOpen::BlockStyler::Group* groupFunction = nullptr;
    NXOpen::BlockStyler::Tree* tree_controlFunction = nullptr;
    NXOpen::BlockStyler::DrawingArea* drawingArea0 = nullptr;
    NXOpen::BlockStyler::ScrolledWindow* scrolledWindow = nullptr;
    NXOpen::BlockStyler::Group* groupStep = nullptr;
    NXOpen::BlockStyler::Tree* tree_control0 = nullptr;
};
