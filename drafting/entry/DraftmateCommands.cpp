/*
 * Maps each wizard button name to the dialog it opens, in a table built once.
 */
#include "drafting/entry/DraftmateCommands.hpp"

#include "common/DialogFrame.hpp"
#include "drafting/dialogs/DMT_commonTolDlx.hpp"
#include "drafting/dialogs/DMT_diameterSignDlx.hpp"
#include "drafting/dialogs/DMT_ToleranceFrame.hpp"
#include "drafting/dialogs/DMT_fitTolerance.hpp"

namespace zentrik {

const std::vector<EntryCommand>& draftmateCommands() {
    // A function-local static is built on the first call and shared by every later one. Each entry
    // pairs a name with runDialogCommand instantiated for one dialog class.
    static const std::vector<EntryCommand> commands = {
        {"DMT_DIAMETERSIGNAL_BTN", runDialogCommand<DMT_diameterSignDlx>},
        {"DMT_COMMONTOL_BTN", runDialogCommand<DMT_commonTolDlx>},
        {"DMT_FIT_BTN", runDialogCommand<DMT_fitTolerance>},
        {"DMT_TOL_BTN", runDialogCommand<DMT_ToleranceFrame>},
    };
    return commands;
}

}  // namespace zentrik
