// The entries' dispatch: a table of button names, each tied to the command it runs.
#pragma once

#include <vector>

namespace zentrik {

struct EntryCommand {
    const char* buttonName;
    void (*run)();  // creates the command object, runs it, releases it
};

// Runs the first command whose name equals buttonName byte for byte, inside the entry's
// handlers; a name no row holds does nothing.
void dispatchCommand(const std::vector<EntryCommand>& commands, const char* buttonName);

}  // namespace zentrik
