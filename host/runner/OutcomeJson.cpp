#include "OutcomeJson.hxx"

namespace nxhost::runner {

std::string printed(const nlohmann::json& document) {
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string errorJson(const std::string& error, int exitCode) { return printed({{"error", error}, {"exit", exitCode}}); }

std::string createdJson(const std::string& path) { return printed({{"created", path}}); }

std::string buttonsJson(const std::vector<std::pair<std::string, std::vector<MenuButton>>>& menus) {
    nlohmann::json libraries = nlohmann::json::array();
    for (const auto& [library, buttons] : menus) {
        nlohmann::json list = nlohmann::json::array();
        for (const MenuButton& button : buttons) list.push_back({{"name", button.name}, {"label", button.label}});
        libraries.push_back({{"library", library}, {"buttons", list}});
    }
    return printed({{"libraries", libraries}});
}

}  // namespace nxhost::runner
