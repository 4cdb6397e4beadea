// The general toolkit's button names and the command each one runs, in the order they are compared.
#pragma once

#include <vector>

namespace zentrik {

struct ToolkitCommand {
    const char* buttonName;
    void (*run)();  // creates the command object, runs it, releases it
};

const std::vector<ToolkitCommand>& toolkitCommands();

constexpr const char* kAboutButton = "ABOUTTOOLKITS";

}  // namespace zentrik
