#include "Transcript.hxx"

#include <nlohmann/json.hpp>

#include "OutcomeJson.hxx"
#include "nxhost/HostEvents.hxx"

namespace nxhost::runner {

namespace {
// Loading and unloading are the runner's own doing, not something the user sees.
bool userVisible(const HostEvent& event) {
    return event.kind != EventKind::LibraryLoaded && event.kind != EventKind::LibraryUnloaded;
}
}  // namespace

void printTranscript(std::ostream& out, bool json, const RunReport& report) {
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        for (const HostEvent& event : events()) {
            if (!userVisible(event)) continue;
            nlohmann::json item = {{"kind", kindName(event.kind)}, {"title", event.title}, {"text", event.text}, {"code", event.code}};
            if (!event.cells.empty()) item["cells"] = event.cells;
            list.push_back(std::move(item));
        }
        nlohmann::json whole = {{"events", list}, {"changes", report.changes}};
        if (!report.failure.empty()) whole["failure"] = report.failure;
        whole["exit"] = report.exitCode;
        out << printed(whole) << "\n";
        return;
    }
    for (const HostEvent& event : events())
        if (userVisible(event)) out << describe(event) << "\n";
    if (!report.changes.empty()) {
        out << "changes:\n";
        for (const std::string& change : report.changes) out << "  " << change << "\n";
    }
}

}  // namespace nxhost::runner
