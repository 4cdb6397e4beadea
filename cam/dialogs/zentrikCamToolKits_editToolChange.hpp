// Tool-change numbers: writes one tool number and one adjust register into the tool-change
// settings of every operation selected in the operation navigator, through its own builder.
#pragma once

#include <string>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/IntegerBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"

// A Block Styler dialog whose callbacks are wired to its dialog's handlers by the constructor.
class ZENTRIK_EXPORT zentrikCamToolKits_editToolChange {
public:
    // Set by each constructor and shared by all instances.
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikCamToolKits_editToolChange();
    ~zentrikCamToolKits_editToolChange();
    // Copying is deleted because the object owns theDialog and its own address is bound into the
    // registered handlers.
    zentrikCamToolKits_editToolChange(const zentrikCamToolKits_editToolChange&) = delete;
    zentrikCamToolKits_editToolChange& operator=(const zentrikCamToolKits_editToolChange&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    std::string theDlxFileName;
    // Owned, and deleted by the destructor.
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* groupOutput = nullptr;
    // The tool number written into every selected operation that has a builder.
    NXOpen::BlockStyler::IntegerBlock* integerNumber = nullptr;
    // The adjust register written alongside the tool number.
    NXOpen::BlockStyler::IntegerBlock* integeradust = nullptr;
    NXOpen::BlockStyler::Toggle* toggleGenerate = nullptr;

private:
    // Set by initialize_cb once block lookup finishes; apply_cb throws while it is false.
    bool layoutComplete_ = false;
};
