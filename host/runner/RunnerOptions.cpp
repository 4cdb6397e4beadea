#include "RunnerOptions.hxx"

#include <filesystem>
#include <stdexcept>

#include "uf/uf.h"

namespace nxhost::runner {

namespace {
int applicationCode(const std::string& name) {
    if (name == "modeling" || name == "modelling") return UF_APP_MODELING;
    if (name == "manufacturing") return UF_APP_CAM;
    std::size_t used = 0;
    int code = -1;
    try {
        code = std::stoi(name, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != name.size() || code < 0)
        throw std::invalid_argument("--application takes modeling, manufacturing or an application code, not " + name);
    return code;
}
// A session preference as NAME=VALUE; translucency (the translucency display) is the only one.
void setSessionPreference(Options& options, const std::string& setting) {
    if (setting == "translucency=on" || setting == "translucency=off") {
        options.translucency = setting == "translucency=on";
        return;
    }
    throw std::invalid_argument("--session takes translucency=on or translucency=off, not " + setting);
}
}  // namespace

const char* usage() {
    return "usage:\n"
           "  nxhost press LIBRARY BUTTON [--part FILE.prt] [--script FILE] [--save] [--json] [--install DIR]\n"
           "               [--application modeling|manufacturing|CODE] [--session translucency=on|off]\n"
           "      load the plug-in LIBRARY (a name such as zentrikToolKits, or a path), press BUTTON with\n"
           "      FILE.prt as work and display part, play the user script and print what the user saw and\n"
           "      what changed; --save writes the open parts back afterwards (not when the script failed);\n"
           "      --application puts the user in that application first (modeling when not given);\n"
           "      --session sets a preference of the session before the press: translucency=off switches the\n"
           "      translucency display off (on in a new session)\n"
           "  nxhost buttons [LIBRARY] [--json]\n"
           "      list the buttons of a plug-in's menu (of every plug-in when none is named)\n"
           "  nxhost new FILE.prt [--inch] [--force] [--json]\n"
           "      create an empty metric (or inch) part file; an existing file is replaced only with --force\n"
           "  nxhost info FILE.prt [--json] [--check]\n"
           "      print a part's contents; objects are named kind:N as a script names them, faces and\n"
           "      edges with a point a script can pick them at (face@x,y,z); --check also checks every body\n"
           "      by the kernel's analysis and exits non-zero naming each invalid one\n"
           "  nxhost show FILE.prt --sheet NAME --svg PICTURE.svg [--json]\n"
           "      write a picture of the part's drawing sheet NAME as the host displays it (paper, lines\n"
           "      with their widths and colours, marks) to an SVG file; --json names the pictures written\n"
           "The install folder is the one --install names, else $zentrikToolKits_Dir, else a copy of the\n"
           "shipped install/ folder made on first use in $XDG_DATA_HOME/nxhost/install (default\n"
           "~/.local/share/nxhost/install), so the checkout stays clean.\n"
           "The copy is brought up to date with the shipped folder on every run; a file the user changed\n"
           "is kept, and the run that first finds it names it.\n"
           "With --json every outcome is one JSON document on stdout; a run that stops before the press\n"
           "prints {\"error\": WHY, \"exit\": CODE}.\n"
           "Exit codes: 0 done; 1 error, or a file the host refused ([file refused] FILE: why); 2 the\n"
           "plug-in could not be loaded; 3 the user script failed or could not be read (an unknown action,\n"
           "an open quote, text that is not UTF-8 or holds a control character, a line longer than 64 KiB:\n"
           "play stopped at that line, nothing saved); 4 no command answered the button; 5 a save failed;\n"
           "64 bad command line (an unknown option, --install naming no folder, --script naming a folder,\n"
           "a device or a pipe).\n";
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(word + " needs a value");
            return arguments[++i];
        };
        if (word == "--part") options.partPath = value();
        else if (word == "--script") options.scriptPath = value();
        else if (word == "--install") {
            options.installDir = value();
            // Left empty, the option would read as not given and another install folder be used.
            if (options.installDir.empty()) throw std::invalid_argument("--install names no folder: its value is empty");
        }
        else if (word == "--application") options.applicationModule = applicationCode(value());
        else if (word == "--session") setSessionPreference(options, value());
        else if (word == "--sheet") options.sheet = value();
        else if (word == "--svg") options.svgPath = value();
        else if (word == "--save") options.save = true;
        else if (word == "--json") options.json = true;
        else if (word == "--inch") options.units = 2;
        else if (word == "--metric") options.units = 1;
        else if (word == "--force") options.force = true;
        else if (word == "--check") options.check = true;
        else if (word == "-h" || word == "--help") options.command = "help";
        else if (word.size() > 1 && word[0] == '-') throw std::invalid_argument("unknown option " + word);
        else positional.push_back(word);
    }
    if (options.command == "help") return options;
    if (positional.empty()) throw std::invalid_argument("no command given");
    options.command = positional[0];
    if (options.command == "press") {
        if (positional.size() != 3) throw std::invalid_argument("press needs LIBRARY and BUTTON");
        options.library = positional[1];
        options.button = positional[2];
    } else if (options.command == "buttons") {
        if (positional.size() > 2) throw std::invalid_argument("buttons takes at most one LIBRARY");
        if (positional.size() == 2) options.library = positional[1];
    } else if (options.command == "new" || options.command == "info") {
        if (positional.size() != 2) throw std::invalid_argument(options.command + " needs one part file");
        options.partPath = positional[1];
    } else if (options.command == "show") {
        if (positional.size() != 2) throw std::invalid_argument("show needs one part file");
        if (options.sheet.empty() || options.svgPath.empty()) throw std::invalid_argument("show needs --sheet NAME and --svg FILE");
        options.partPath = positional[1];
    } else {
        throw std::invalid_argument("unknown command " + options.command);
    }
    return options;
}

void checkNamedPaths(const Options& options) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!options.installDir.empty()) {
        if (!fs::exists(options.installDir, error))
            throw std::invalid_argument("--install names no folder: " + options.installDir + " does not exist");
        if (!fs::is_directory(options.installDir, error))
            throw std::invalid_argument("--install names " + options.installDir + ", which is a file, not a folder");
    }
    if (!options.scriptPath.empty()) {
        const fs::file_status script = fs::status(options.scriptPath, error);
        if (fs::is_directory(script))
            throw std::invalid_argument("--script names " + options.scriptPath + ", which is a folder, not a script file");
        // A device may never end and a pipe may never start.
        if (fs::exists(script) && !fs::is_regular_file(script))
            throw std::invalid_argument("--script names " + options.scriptPath + ", which is not a regular file (a device, pipe or socket)");
    }
}

}  // namespace nxhost::runner
