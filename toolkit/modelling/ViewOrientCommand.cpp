/*
 * Turns or fits the work view of the display part that was current when the command was
 * constructed. Each button method first calls workViewOrWarn, which shows a warning and gives null
 * when there is no display part, and acts on the view only when one comes back. The four canned
 * turns keep the view's scale. Fitting asks the user for features, faces, curves or bodies and
 * fits the view to those that can be fitted.
 */
#include "toolkit/modelling/ViewOrientCommand.hpp"

#include "NXOpen/IFitTo.hxx"
#include "NXOpen/ModelingView.hxx"
#include "NXOpen/ModelingViewCollection.hxx"
#include "NXOpen/Selection.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/View.hxx"

using namespace NXOpen;

namespace {
Session* theSession = nullptr;
UI* theUI = nullptr;
}  // namespace

ViewOrientCommand::ViewOrientCommand() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    workPart = theSession->Parts()->Work();
    displayPart = theSession->Parts()->Display();
    messageBox = theUI->NXMessageBox();
    listingWindow = theSession->ListingWindow();
}

ViewOrientCommand::~ViewOrientCommand() = default;

// displayPart is read once in the constructor, so this checks the part as it was then, not as it
// is now.
View* ViewOrientCommand::workViewOrWarn() {
    if (displayPart == nullptr) {
        messageBox->Show("ZentrikNX工具包", NXMessageBox::DialogTypeWarning, "当前没有工作部件");
        return nullptr;
    }
    // The work view of the display part, not of the work part.
    return displayPart->ModelingViews()->WorkView();
}

void ViewOrientCommand::orientTop() {
    // ScaleAdjustmentKeep turns the view without changing its zoom; the other three canned turns
    // work the same way.
    if (View* view = workViewOrWarn()) view->Orient(View::CannedTop, View::ScaleAdjustmentKeep);
}

void ViewOrientCommand::orientFront() {
    if (View* view = workViewOrWarn()) view->Orient(View::CannedFront, View::ScaleAdjustmentKeep);
}

void ViewOrientCommand::orientRight() {
    if (View* view = workViewOrWarn()) view->Orient(View::CannedRight, View::ScaleAdjustmentKeep);
}

void ViewOrientCommand::orientIsometric() {
    if (View* view = workViewOrWarn()) view->Orient(View::CannedIsometric, View::ScaleAdjustmentKeep);
}

void ViewOrientCommand::snapToClosestOrientation() {
    // Turns the view to whichever canned orientation lies nearest its current one.
    if (View* view = workViewOrWarn()) view->SnapToClosestCannedOrientation();
}

void ViewOrientCommand::fitToSelectedObjects() {
    View* view = workViewOrWarn();
    if (view == nullptr) return;
    std::vector<IFitTo*> targets;
    for (TaggedObject* object : selectObjects()) {
        // A selected feature has no geometry of its own to fit; the view is fitted to the rest.
        if (auto* target = dynamic_cast<IFitTo*>(object)) targets.push_back(target);
    }
    // The view is fitted to the objects that remain after the cast, in the order they were
    // selected.
    view->FitToObjects(targets);
}

std::vector<TaggedObject*> ViewOrientCommand::selectObjects() {
    // Features are allowed at the prompt even though the fit skips them.
    const std::vector<Selection::SelectionType> types = {Selection::SelectionTypeFeatures, Selection::SelectionTypeFaces,
                                                         Selection::SelectionTypeCurves, Selection::SelectionTypeBodies};
    std::vector<TaggedObject*> objects;
    theUI->SelectionManager()->SelectTaggedObjects("Select any objects:", "Select objects", Selection::SelectionScopeWorkPart,
                                                   false, types, objects);
    return objects;
}
