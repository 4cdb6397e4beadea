// Remove parameters: every body, curve and point of the work part loses the features that made it
// and keeps its geometry, under a visible undo mark.
#pragma once

#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/NXMessageBox.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Selection.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT RemoveParametersCommand {
public:
    RemoveParametersCommand();
    ~RemoveParametersCommand();
    RemoveParametersCommand(const RemoveParametersCommand&) = delete;
    RemoveParametersCommand& operator=(const RemoveParametersCommand&) = delete;

    void execute();

    NXOpen::Part* workPart = nullptr;
    NXOpen::Part* displayPart = nullptr;
    NXOpen::Selection* selectionManager = nullptr;
    NXOpen::NXMessageBox* messageBox = nullptr;
    NXOpen::ListingWindow* listingWindow = nullptr;
};
