#include "cam/entry/CamToolkitCommands.hpp"

#include "cam/dialogs/zentrikCamToolKits_createProgramGroup.hpp"
#include "cam/dialogs/zentrikCamToolKits_preferences.hpp"
#include "common/DialogFrame.hpp"

namespace zentrik {

const std::vector<EntryCommand>& camToolkitCommands() {
    static const std::vector<EntryCommand> commands = {
        {"ZENTRIK_CREATEPROGRAMGROUP_BTN", runDialogCommand<zentrikCamToolKits_createProgramGroup>},
        {"ZENTRIK_CAMPREFERENCES_BTN", runDialogCommand<zentrikCamToolKits_preferences>},
    };
    return commands;
}

}  // namespace zentrik
