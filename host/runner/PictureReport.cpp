#include "PictureReport.hxx"

#include <nlohmann/json.hpp>

#include "OutcomeJson.hxx"

namespace nxhost::runner {

std::string picturesJson(const std::vector<std::pair<std::string, std::string>>& pictures) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [sheet, file] : pictures) list.push_back({{"sheet", sheet}, {"file", file}});
    return printed({{"pictures", list}});
}

}  // namespace nxhost::runner
