// The bounding-box listing: the sizes of a selected body's box along the WCS axes and along the
// absolute axes, written to the listing window.
#pragma once

#include <string>

#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/NXMessageBox.hxx"
#include "NXOpen/NXString.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/TaggedObject.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT BoundingBoxInfoCommand {
public:
    BoundingBoxInfoCommand();
    ~BoundingBoxInfoCommand();
    BoundingBoxInfoCommand(const BoundingBoxInfoCommand&) = delete;
    BoundingBoxInfoCommand& operator=(const BoundingBoxInfoCommand&) = delete;

    void execute();
    // The body the user picks; null when the prompt is cancelled or answered by name.
    NXOpen::TaggedObject* selectObject();

    // Each writes the text as one line of the listing window, opening the window first.
    void print(const NXOpen::NXString& text);
    void print(const std::string& text);
    void print(const char* text);

    NXOpen::Part* workPart = nullptr;
    NXOpen::Part* displayPart = nullptr;
    NXOpen::Selection* selectionManager = nullptr;
    NXOpen::NXMessageBox* messageBox = nullptr;
    NXOpen::ListingWindow* listingWindow = nullptr;
};
