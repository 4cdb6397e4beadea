#include "drafting/entry/DraftmateCommands.hpp"

#include "common/DialogFrame.hpp"
#include "drafting/dialogs/DMT_fitTolerance.hpp"

namespace zentrik {

const std::vector<EntryCommand>& draftmateCommands() {
    static const std::vector<EntryCommand> commands = {
        {"DMT_FIT_BTN", runDialogCommand<DMT_fitTolerance>},
    };
    return commands;
}

}  // namespace zentrik
