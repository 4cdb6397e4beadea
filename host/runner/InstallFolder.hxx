// Which install folder a press works on: --install, else $zentrikToolKits_Dir, else the user's own
// copy of the shipped folder, so that running examples never writes into the checkout.
#pragma once

#include <string>

namespace nxhost::runner {

// The folder --install names wins; then the variable; then the per-user copy
// ($XDG_DATA_HOME/nxhost/install, else ~/.local/share/nxhost/install), copied from shipped on
// first use. Throws std::runtime_error when no folder can be had.
std::string chooseInstallFolder(const std::string& fromOption, const std::string& shipped);

}  // namespace nxhost::runner
