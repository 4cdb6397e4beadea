// Face colour: Apply or OK gives the selected faces the picked colour.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/ObjectColorPicker.hxx"
#include "common/Export.hpp"

// Session and UI are static, shared by all instances and reset by each constructor. Copying is
// deleted because each instance deletes its own theDialog in its destructor. The three block
// pointers are null until initialize_cb finds them.
class ZENTRIK_EXPORT zentrikToolkits_colorFace {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikToolkits_colorFace();
    ~zentrikToolkits_colorFace();
    zentrikToolkits_colorFace(const zentrikToolkits_colorFace&) = delete;
    zentrikToolkits_colorFace& operator=(const zentrikToolkits_colorFace&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* group0 = nullptr;
    NXOpen::BlockStyler::FaceCollector* face_select0 = nullptr;
    NXOpen::BlockStyler::ObjectColorPicker* colorPicker0 = nullptr;
};
