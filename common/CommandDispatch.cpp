/*
 * Looks up a button name in the command table and runs only the first match under the entry's
 * exception handlers.
 */
#include "common/CommandDispatch.hpp"

#include <cstring>

#include "common/EntryGuards.hpp"

namespace zentrik {

void dispatchCommand(const std::vector<EntryCommand>& commands, const char* buttonName) {
    for (const EntryCommand& command : commands) {
        if (std::strcmp(buttonName, command.buttonName) == 0) {
            runWithEntryHandlers(command.run);
            return;
        }
    }
}

}  // namespace zentrik
