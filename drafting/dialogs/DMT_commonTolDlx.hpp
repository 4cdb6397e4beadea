// Common tolerance presets: ten buttons captioned from config.dat put a preset upper, lower or
// equal plus-minus deviation on the selected drawing dimensions at a press; a fourth page writes
// a typed upper and lower deviation. Every change is written at once; closing writes nothing.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/Session.hxx"
#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/DoubleBlock.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/Separator.hxx"
#include "NXOpen/BlockStyler/TabControl.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"
#include "uf/uf_defs.h"

class ZENTRIK_EXPORT DMT_commonTolDlx {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    DMT_commonTolDlx();
    ~DMT_commonTolDlx();
    DMT_commonTolDlx(const DMT_commonTolDlx&) = delete;
    DMT_commonTolDlx& operator=(const DMT_commonTolDlx&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Shows the preset buttons on pages 0 to 2 and the typed pair on page 3.
    void UIDisplay();
    // Writes the button's preset as the tolerance the active page stands for on every selected
    // dimension.
    void setDimTolerance(NXOpen::BlockStyler::Button* button);
    // Writes the typed upper and lower deviation on every selected dimension (page 3).
    void setDimTolerance_edit();
    // count = the decimal places of the number at the start of text, as written in fixed notation.
    void askDecimalPlace(const std::string& text, int& count) const;
    // Asks the user for drawing dimensions in the host's modal selection.
    std::vector<NXOpen::TaggedObject*> select_dimension_objects();

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::TabControl* tabControl = nullptr;
    NXOpen::BlockStyler::Group* tabUpTol = nullptr;
    NXOpen::BlockStyler::Group* tabDownTol = nullptr;
    NXOpen::BlockStyler::Group* tabEqualTol = nullptr;
    NXOpen::BlockStyler::Group* tabDoubleTol = nullptr;
    NXOpen::BlockStyler::SelectObject* selectionDim = nullptr;
    NXOpen::BlockStyler::Group* group = nullptr;
    NXOpen::BlockStyler::Group* groupDoubleTol = nullptr;
    NXOpen::BlockStyler::Button* button00 = nullptr;
    NXOpen::BlockStyler::Button* button01 = nullptr;
    NXOpen::BlockStyler::Button* button02 = nullptr;
    NXOpen::BlockStyler::Button* button03 = nullptr;
    NXOpen::BlockStyler::Button* button04 = nullptr;
    NXOpen::BlockStyler::Button* button05 = nullptr;
    NXOpen::BlockStyler::Button* button06 = nullptr;
    NXOpen::BlockStyler::Button* button07 = nullptr;
    NXOpen::BlockStyler::Button* button08 = nullptr;
    NXOpen::BlockStyler::Button* button09 = nullptr;
    NXOpen::BlockStyler::Group* group1 = nullptr;
    NXOpen::BlockStyler::DoubleBlock* doubleUpper = nullptr;
    NXOpen::BlockStyler::Toggle* toggleupperMinus = nullptr;
    NXOpen::BlockStyler::DoubleBlock* doubleLower = nullptr;
    NXOpen::BlockStyler::Toggle* toggleupperMinus1 = nullptr;
    NXOpen::BlockStyler::Separator* separator0 = nullptr;
    NXOpen::BlockStyler::Button* buttonEdit = nullptr;

    // The selected dimensions and their tags, in selection order.
    std::vector<NXOpen::TaggedObject*> selectedObjects;
    std::vector<tag_t> selectedTags;

private:
    // The ten preset buttons in caption order.
    std::vector<NXOpen::BlockStyler::Button*> presetButtons() const;
    // The message for a press with no dimension selected; true when there is one.
    bool haveDimensions() const;
};
