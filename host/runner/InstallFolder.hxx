// Which install folder a press works on: --install, else $zentrikToolKits_Dir, else the user's own
// copy of the shipped folder, so that running examples never writes into the checkout.
#pragma once

#include <string>
#include <vector>

namespace nxhost::runner {

struct InstallChoice {
    std::string folder;
    // For the user's copy, lines to show: each shipped file the run found changed by the user and
    // so did not put in its place (named by the run that first finds it so), and a warning for each
    // file that could not be brought up to date.
    std::vector<std::string> notes;
};

// The folder --install names wins; then the variable; then the per-user copy
// ($XDG_DATA_HOME/nxhost/install, else ~/.local/share/nxhost/install), copied from shipped on
// first use and brought up to date with it on every use: files the user has not changed are
// replaced by the shipped ones, missing files are added, files the user changed are kept; a file
// that cannot be replaced or added stays as it is, with a warning. Throws std::runtime_error when
// no folder can be had.
InstallChoice chooseInstallFolder(const std::string& fromOption, const std::string& shipped);

}  // namespace nxhost::runner
