// The menu file a plug-in ships beside its library (NAME.menu beside libNAME.so): the buttons the
// host's menu offers for it, one a line, the button name then its label; # starts a comment line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nxhost {

struct MenuButton {
    std::string name;   // handed to ufusr as it stands
    std::string label;  // what the menu shows
};

// Where the menu file of a plug-in (a name such as zentrikToolKits, or a path to its library) lies.
std::string menuPath(const std::string& library);

// The buttons of a plug-in's menu file; nullopt when the plug-in ships none. Throws
// std::runtime_error naming the file and line for a file it cannot read.
std::optional<std::vector<MenuButton>> pluginMenu(const std::string& library);

// The plug-ins whose menu files lie in the plug-in folder, by name, sorted.
std::vector<std::string> menuLibraries();

}  // namespace nxhost
