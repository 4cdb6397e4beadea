#include "toolkit/entry/ToolkitCommands.hpp"

#include "common/DialogFrame.hpp"
#include "toolkit/assembly/zentrikToolKits_projectInit.hpp"
#include "toolkit/entry/zentrikToolKits_Preferences.hpp"

namespace zentrik {

const std::vector<EntryCommand>& toolkitCommands() {
    static const std::vector<EntryCommand> commands = {
        {"ZENTRIK_PROJECTINIT_BTN", runDialogCommand<zentrikToolKits_projectInit>},
        {"ZENTRIK_TOOLKITS_CONFIG", runDialogCommand<zentrikToolKits_Preferences>},
    };
    return commands;
}

}  // namespace zentrik
