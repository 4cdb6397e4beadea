#include "drafting/entry/DraftmateCommands.hpp"

namespace zentrik {

const std::vector<EntryCommand>& draftmateCommands() {
    static const std::vector<EntryCommand> commands = {};
    return commands;
}

}  // namespace zentrik
