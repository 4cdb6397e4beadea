/*
 * Gathers every body, curve and point of the work part into one list and hands it to a single
 * remove-parameters builder, so one visible undo mark covers the whole removal. The builder lives
 * in a zentrik::OwnedBuilder for the time of execute. The success message appears only when
 * Validate passes and Commit returns. When Validate fails, nothing is committed and nothing is
 * shown, but the undo mark set before the builder stays.
 */
#include "toolkit/modelling/RemoveParametersCommand.hpp"

#include <memory>
#include <vector>

#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Features/RemoveParametersBuilder.hxx"
#include "NXOpen/PointCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "common/OwnedBuilder.hpp"
#include "uf/uf_ui.h"

using namespace NXOpen;

namespace {
Session* theSession = nullptr;
UI* theUI = nullptr;
}  // namespace

RemoveParametersCommand::RemoveParametersCommand() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    workPart = theSession->Parts()->Work();
    displayPart = theSession->Parts()->Display();
    selectionManager = theUI->SelectionManager();
    messageBox = theUI->NXMessageBox();
    listingWindow = theSession->ListingWindow();
}

RemoveParametersCommand::~RemoveParametersCommand() = default;

void RemoveParametersCommand::execute() {
    std::vector<NXObject*> objects;
    // Bodies come first, then curves, then points, each in its collection's order.
    for (Body* body : *workPart->Bodies()) objects.push_back(body);
    for (Curve* curve : *workPart->Curves()) objects.push_back(curve);
    for (Point* point : *workPart->Points()) objects.push_back(point);

    // The mark is set before the builder is created, so the builder's work falls under it.
    theSession->SetUndoMark(Session::MarkVisibilityVisible, "Zentrik Remove Parameters");
    zentrik::OwnedBuilder<Features::RemoveParametersBuilder> builder(
        workPart->Features()->CreateRemoveParametersBuilder());
    builder->Objects()->Add(objects);
    if (builder->Validate()) {
        builder->Commit();
        uc1601("所有的体,曲线和点对象参数全部移除成功!", 1);
    }
}
