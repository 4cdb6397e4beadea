// Scripted-user actions a dialog understands beyond the core ones (set, press, show, apply, ok,
// cancel, close). Areas of the stand-in register the verbs their blocks need (select, tab, tree).
#pragma once

#include <functional>
#include <string>

#include "nxhost/ScriptedUser.hxx"

namespace NXOpen::BlockStyler {
class BlockDialog;
class UIBlock;
}

namespace nxhost {

// Context a verb handler gets: the dialog, how to call its update handler as the host does, and
// how to run any other handler of the command (a failure it lets escape is reported by the host,
// and the dialog stays open).
struct DialogContext {
    NXOpen::BlockStyler::BlockDialog& dialog;
    std::function<void(NXOpen::BlockStyler::UIBlock*)> notifyChanged;
    std::function<void(const char* handler, const std::function<void()>& call)> runHandler;
};

// Throws std::exception with a user-facing reason when the action cannot be done.
using DialogAction = std::function<void(DialogContext&, const UserAction&)>;

void registerDialogAction(const std::string& verb, DialogAction action);
const DialogAction* findDialogAction(const std::string& verb);

// The block the scripted user names, which must be shown and enabled to be worked with.
NXOpen::BlockStyler::UIBlock& userReachableBlock(NXOpen::BlockStyler::BlockDialog& dialog, const std::string& id);

}  // namespace nxhost
