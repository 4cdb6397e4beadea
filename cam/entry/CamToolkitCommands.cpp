/*
 * Pairs each CAM toolkit button name with runDialogCommand instantiated for that button's dialog
 * class.
 */
#include "cam/entry/CamToolkitCommands.hpp"

#include "cam/dialogs/zentrikCamToolKits_createProgramGroup.hpp"
#include "cam/dialogs/zentrikCamToolKits_editToolChange.hpp"
#include "cam/dialogs/zentrikCamToolKits_preferences.hpp"
#include "cam/dialogs/zentrikCamToolKits_renamePath.hpp"
#include "cam/dialogs/zentrikToolKits_moldCAM.hpp"
#include "common/DialogFrame.hpp"

namespace zentrik {

const std::vector<EntryCommand>& camToolkitCommands() {
    // A function-local static, built once on the first call with initialization that C++11 makes
    // thread-safe, and answered by reference afterwards so callers never copy or rebuild it.
    static const std::vector<EntryCommand> commands = {
        {"ZENTRIK_CREATEPROGRAMGROUP_BTN", runDialogCommand<zentrikCamToolKits_createProgramGroup>},
        {"ZENTRIK_RENAMEPATH_BTN", runDialogCommand<zentrikCamToolKits_renamePath>},
        {"ZENTRIK_CAMPREFERENCES_BTN", runDialogCommand<zentrikCamToolKits_preferences>},
        {"ZENTRIK_EDITTOOLCHANGE_BTN", runDialogCommand<zentrikCamToolKits_editToolChange>},
        {"ZENTRIK_MOLDCAM_BTN", runDialogCommand<zentrikToolKits_moldCAM>},
    };
    return commands;
}

}  // namespace zentrik
