/*
 * Stores the session and UI in file-level pointers and fills the public members in the
 * constructor. execute makes a part cleanup for every open part with highlighting turned off and
 * runs it; the unique_ptr deletes the cleanup object when execute returns.
 */
#include "toolkit/modelling/RemoveHighlightCommand.hpp"

#include <memory>

#include "NXOpen/PartCleanup.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"

using namespace NXOpen;

namespace {
Session* theSession = nullptr;
UI* theUI = nullptr;
}  // namespace

RemoveHighlightCommand::RemoveHighlightCommand() {
    theSession = Session::GetSession();
    theUI = UI::GetUI();
    workPart = theSession->Parts()->Work();
    displayPart = theSession->Parts()->Display();
    messageBox = theUI->NXMessageBox();
    listingWindow = theSession->ListingWindow();
}

RemoveHighlightCommand::~RemoveHighlightCommand() = default;

void RemoveHighlightCommand::execute() {
    std::unique_ptr<PartCleanup> cleanup(theSession->NewPartCleanup());
    cleanup->SetPartsToCleanup(PartCleanup::PartsToCleanupOptionAll);
    cleanup->SetTurnOffHighlighting(true);
    cleanup->DoCleanup();
}
