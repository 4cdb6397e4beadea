// Remove highlighting: turns highlighting off on every object of every open part.
#pragma once

#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/NXMessageBox.hxx"
#include "NXOpen/Part.hxx"
#include "common/Export.hpp"

// Cannot be copied. The constructor fills the four public pointers from the current session, so
// the parts they name are the ones current at construction, not at execute.
class ZENTRIK_EXPORT RemoveHighlightCommand {
public:
    RemoveHighlightCommand();
    ~RemoveHighlightCommand();
    RemoveHighlightCommand(const RemoveHighlightCommand&) = delete;
    RemoveHighlightCommand& operator=(const RemoveHighlightCommand&) = delete;

    // Works through the session alone and reads none of the public pointers.
    void execute();

    NXOpen::Part* workPart = nullptr;
    NXOpen::Part* displayPart = nullptr;
    NXOpen::NXMessageBox* messageBox = nullptr;
    NXOpen::ListingWindow* listingWindow = nullptr;
};
