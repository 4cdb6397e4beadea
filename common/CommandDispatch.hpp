// The entries' dispatch: a table of button names, each tied to the command it runs.
#pragma once

#include <memory>
#include <vector>

namespace zentrik {

struct EntryCommand {
    const char* buttonName;
    void (*run)();  // creates the command object, runs it, releases it
};

// Runs the first command whose name equals buttonName byte for byte, inside the entry's
// handlers; a name no row holds does nothing.
void dispatchCommand(const std::vector<EntryCommand>& commands, const char* buttonName);

// A command without a dialog as a row runs it: a new object, one run method, released on every path.
template <typename Command, void (Command::*method)()>
void runCommandMethod() {
    auto command = std::make_unique<Command>();
    (command.get()->*method)();
}

}  // namespace zentrik
