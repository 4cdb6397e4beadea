// Command line of the nxhost runner.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nxhost::runner {

struct Options {
    std::string command;  // press, buttons, new, info, show, help
    std::string library;
    std::string button;
    std::string partPath;
    std::string scriptPath;
    std::string installDir;
    bool save = false;
    bool json = false;
    int units = 1;  // for new: 1 metric, 2 inch
    bool force = false;  // for new: replace an existing file
    bool check = false;  // for info: check every body by the kernel's analysis
    std::string sheet;    // for show: the drawing sheet pictured
    std::string svgPath;  // for show: the picture file written
    std::optional<int> applicationModule;  // for press: the application the user is in (UF_APP_* codes)
    std::optional<bool> translucency;       // for press: the session's translucency display (--session)
};

// Throws std::invalid_argument with a usage message for a bad command line.
Options parseOptions(const std::vector<std::string>& arguments);
// Throws std::invalid_argument when a folder or file the options name is not there as one: the
// install folder must be a folder, the script must not be one.
void checkNamedPaths(const Options& options);
const char* usage();

}  // namespace nxhost::runner
