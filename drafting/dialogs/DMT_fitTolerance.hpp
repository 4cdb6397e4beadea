// ISO limits and fits: the user picks a tolerance zone (H7, g6) or a fit (H7/g6) from a grid of
// buttons laid out from the install folder's grid layout files, sees its limits at the basic size
// of the selected drawing dimension and a note on it, and applies it: a zone becomes the
// dimension's limit-and-fit tolerance, a fit a prefix of its first line of text after the value.
#pragma once

#include <cstdint>
#include <string>

#include "NXOpen/NXString.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/Annotations/Dimension.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/DoubleBlock.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/Label.hxx"
#include "NXOpen/BlockStyler/MultilineString.hxx"
#include "NXOpen/BlockStyler/ScrolledWindow.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/TabControl.hxx"
#include "common/Export.hpp"
#include "drafting/fit/FitTables.hpp"
#include "drafting/fit/GridLayout.hpp"

// The grid buttons are named button0 followed by their index 0 to 285 (row x 22 + column, no
// leading zeros): button00 ... button09, button010 ... button0285. These macros apply X to every
// index in that order, so the 286 members and their lookups cannot drift apart.
#define DMT_FIT_GRID_TENS(X, tens) \
    X(tens##0) X(tens##1) X(tens##2) X(tens##3) X(tens##4) X(tens##5) X(tens##6) X(tens##7) X(tens##8) X(tens##9)
#define DMT_FIT_GRID_BUTTONS(X)                                                                                         \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)                                                                   \
    DMT_FIT_GRID_TENS(X, 1) DMT_FIT_GRID_TENS(X, 2) DMT_FIT_GRID_TENS(X, 3) DMT_FIT_GRID_TENS(X, 4)                   \
    DMT_FIT_GRID_TENS(X, 5) DMT_FIT_GRID_TENS(X, 6) DMT_FIT_GRID_TENS(X, 7) DMT_FIT_GRID_TENS(X, 8)                   \
    DMT_FIT_GRID_TENS(X, 9) DMT_FIT_GRID_TENS(X, 10) DMT_FIT_GRID_TENS(X, 11) DMT_FIT_GRID_TENS(X, 12)                \
    DMT_FIT_GRID_TENS(X, 13) DMT_FIT_GRID_TENS(X, 14) DMT_FIT_GRID_TENS(X, 15) DMT_FIT_GRID_TENS(X, 16)               \
    DMT_FIT_GRID_TENS(X, 17) DMT_FIT_GRID_TENS(X, 18) DMT_FIT_GRID_TENS(X, 19) DMT_FIT_GRID_TENS(X, 20)               \
    DMT_FIT_GRID_TENS(X, 21) DMT_FIT_GRID_TENS(X, 22) DMT_FIT_GRID_TENS(X, 23) DMT_FIT_GRID_TENS(X, 24)               \
    DMT_FIT_GRID_TENS(X, 25) DMT_FIT_GRID_TENS(X, 26) DMT_FIT_GRID_TENS(X, 27)                                         \
    X(280) X(281) X(282) X(283) X(284) X(285)

#define DMT_FIT_DECLARE_GRID_BUTTON(index) NXOpen::BlockStyler::Button* button0##index = nullptr;

class ZENTRIK_EXPORT DMT_fitTolerance {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    DMT_fitTolerance();
    ~DMT_fitTolerance();
    DMT_fitTolerance(const DMT_fitTolerance&) = delete;
    DMT_fitTolerance& operator=(const DMT_fitTolerance&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // Checks the basic size, then chooses grid file, title and defaults by page and size and lays
    // out the grid.
    void updateUI();
    // Takes the basic size from the selected dimension (100 and editable when there is none).
    void UpdateDimension();
    // path = the grid layout file's path in the install folder; false when the install folder
    // variable is not set.
    bool MakeFullPath(const std::string& fileName, std::string& path) const;
    // Writes the fit prefix of symbol into the dimension's text after the value: 0 done, 1 refused
    // (after its message), -1 no dimension.
    int SetFit(NXOpen::Annotations::Dimension* dimension, std::string symbol) const;
    // Trims a zone symbol and splits it into deviation letters and grade; false after a message.
    bool ParseSymbol(std::string& symbol, zentrik::DMT_TOL_FIT_type_e type, std::string& deviation,
                     std::int16_t& grade) const;
    bool ValidDeviation(const std::string& letters, zentrik::DMT_TOL_FIT_type_e type) const;
    bool ValidGrade(const std::string& text, std::int16_t& grade) const;
    // Removes a valid fit prefix from the dimension's first line of text after the value.
    void RemoveFit(NXOpen::Annotations::Dimension* dimension) const;
    // The symbol typed or chosen, the basic size and the active page.
    void GetCondition(std::string& symbol, double& size, zentrik::DMT_TOL_FIT_type_e& type);
    // Computes and shows the limits of the symbol at the basic size.
    void Update_tolerance_fit_value();
    // The note on the chosen symbol.
    void SetNoteString();

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::TabControl* tabControl = nullptr;
    NXOpen::BlockStyler::Group* tabPageHole = nullptr;
    NXOpen::BlockStyler::Group* tabPageAxis = nullptr;
    NXOpen::BlockStyler::Group* tabPageHoleFit = nullptr;
    NXOpen::BlockStyler::Group* tabPageAxisFit = nullptr;
    NXOpen::BlockStyler::ScrolledWindow* scrolledWindow = nullptr;
    NXOpen::BlockStyler::Group* groupTitle = nullptr;
    DMT_FIT_GRID_BUTTONS(DMT_FIT_DECLARE_GRID_BUTTON)
    NXOpen::BlockStyler::SelectObject* selectionDim = nullptr;
    NXOpen::BlockStyler::Group* groupInfo = nullptr;
    NXOpen::BlockStyler::Group* groupSetting = nullptr;
    NXOpen::BlockStyler::DoubleBlock* doubleBaseDim = nullptr;
    NXOpen::BlockStyler::DoubleBlock* doubleUpper = nullptr;
    NXOpen::BlockStyler::StringBlock* stringSymbol = nullptr;
    NXOpen::BlockStyler::DoubleBlock* doublelower = nullptr;
    NXOpen::BlockStyler::Enumeration* enumStyle = nullptr;
    NXOpen::BlockStyler::Group* groupTip = nullptr;
    NXOpen::BlockStyler::MultilineString* multiline_string0 = nullptr;
    NXOpen::BlockStyler::Label* labelNote = nullptr;

    // The same buttons by row and column.
    NXOpen::BlockStyler::Button* buttonGrid[zentrik::kFitGridRows][zentrik::kFitGridColumns] = {};
    // The caption of groupTitle for the active page and size range.
    NXOpen::NXString gridTitle;
    // The note on a fit, built anew on every grid button press.
    std::string fitNoteText;

private:
    // Captions the grid from the layout file at path; a file that does not open changes nothing.
    void layOutGrid(const std::string& path);
    // The grid button the block is, or null.
    NXOpen::BlockStyler::Button* gridButton(const NXOpen::BlockStyler::UIBlock* block) const;
    // Shows the dimension's text again where it stands, so the host redraws it.
    static void redisplayDimension(NXOpen::Annotations::Dimension& dimension);
};

#undef DMT_FIT_DECLARE_GRID_BUTTON
