#include "PartInfo.hxx"

#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "OutcomeJson.hxx"

namespace nxhost::runner {

namespace {
// "body:0 (tag 12)" and "curve:1, arc:0 (tag 15)" at the start of an object's line.
const std::regex& objectName() {
    static const std::regex name("^([a-z]+:[0-9]+)(, ([a-z]+:[0-9]+))? \\(tag ([0-9]+)\\)");
    return name;
}
const std::regex& pickPoint() {
    static const std::regex point(", at \\(([^,()]+), ([^,()]+), ([^,()]+)\\)$");
    return point;
}
}  // namespace

std::string partInfoJson(const std::string& description, const PartFaults& faults, int exitCode) {
    nlohmann::json lines = nlohmann::json::array();
    std::string part;
    std::istringstream in(description);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const std::string text = line.substr(first);
        if (first == 0 && text.rfind("part ", 0) == 0) {
            part = text.substr(5);
            continue;
        }
        nlohmann::json item = {{"depth", first / 2}, {"text", text}};
        std::smatch found;
        if (std::regex_search(text, found, objectName())) {
            item["id"] = found[1].str();
            if (found[3].matched) item["also"] = found[3].str();
            item["tag"] = std::stoul(found[4].str());
        }
        if (std::regex_search(text, found, pickPoint()))
            item["at"] = {std::stod(found[1].str()), std::stod(found[2].str()), std::stod(found[3].str())};
        lines.push_back(std::move(item));
    }
    nlohmann::json document = {{"part", part}, {"lines", lines}};
    if (!faults.notLoaded.empty()) document["notLoaded"] = faults.notLoaded;
    if (faults.check) {
        nlohmann::json check = nlohmann::json::array();
        for (const auto& [file, finding] : *faults.check) check.push_back({{"part", file}, {"finding", finding}});
        document["check"] = std::move(check);
    }
    document["exit"] = exitCode;
    return printed(document);
}

}  // namespace nxhost::runner
