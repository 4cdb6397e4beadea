// How the runner prints every `--json` document, and the documents of its outcomes other than a
// press, a part's contents and pictures:
// an error that ended the run, a part file created, the menus' buttons. Invalid UTF-8 is replaced,
// so the output always parses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "nxhost/PluginMenus.hxx"

namespace nxhost::runner {

// Every JSON document the runner prints, indented, with invalid UTF-8 replaced.
std::string printed(const nlohmann::json& document);

// {"error": why, "exit": code}
std::string errorJson(const std::string& error, int exitCode);
// {"created": path}
std::string createdJson(const std::string& path);
// {"libraries": [{"library": name, "buttons": [{"name": button, "label": label}]}]}
std::string buttonsJson(const std::vector<std::pair<std::string, std::vector<MenuButton>>>& menus);

}  // namespace nxhost::runner
