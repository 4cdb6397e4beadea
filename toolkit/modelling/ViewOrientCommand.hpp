// The six view buttons: the display part's work view turned to a canned orientation, snapped to the
// nearest one, or fitted to objects the user selects.
#pragma once

#include <vector>

#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/NXMessageBox.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/View.hxx"
#include "common/Export.hpp"

class ZENTRIK_EXPORT ViewOrientCommand {
public:
    ViewOrientCommand();
    ~ViewOrientCommand();
    ViewOrientCommand(const ViewOrientCommand&) = delete;
    ViewOrientCommand& operator=(const ViewOrientCommand&) = delete;

    void orientTop();
    void orientFront();
    void orientRight();
    void orientIsometric();
    void snapToClosestOrientation();
    void fitToSelectedObjects();

    // The objects the user selects at the prompt; none when the prompt is cancelled.
    std::vector<NXOpen::TaggedObject*> selectObjects();

    NXOpen::Part* workPart = nullptr;
    NXOpen::Part* displayPart = nullptr;
    NXOpen::NXMessageBox* messageBox = nullptr;
    NXOpen::ListingWindow* listingWindow = nullptr;

private:
    // The work view to turn; null, after the warning box, when there is no display part.
    NXOpen::View* workViewOrWarn();
};
