#include "toolkit/entry/ToolkitCommands.hpp"

#include "common/DialogFrame.hpp"
#include "toolkit/entry/zentrikToolKits_Preferences.hpp"

namespace zentrik {

const std::vector<EntryCommand>& toolkitCommands() {
    static const std::vector<EntryCommand> commands = {
        {"ZENTRIK_TOOLKITS_CONFIG", runDialogCommand<zentrikToolKits_Preferences>},
    };
    return commands;
}

}  // namespace zentrik
