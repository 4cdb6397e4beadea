#include "Transcript.hxx"

#include <nlohmann/json.hpp>

#include "nxhost/HostEvents.hxx"

namespace nxhost::runner {

namespace {
// Loading and unloading are the runner's own doing, not something the user sees.
bool userVisible(const HostEvent& event) {
    return event.kind != EventKind::LibraryLoaded && event.kind != EventKind::LibraryUnloaded;
}
}  // namespace

void printTranscript(std::ostream& out, bool json) {
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        for (const HostEvent& event : events()) {
            if (!userVisible(event)) continue;
            list.push_back({{"kind", kindName(event.kind)}, {"title", event.title}, {"text", event.text}, {"code", event.code}});
        }
        out << nlohmann::json{{"events", list}}.dump(2) << "\n";
        return;
    }
    for (const HostEvent& event : events())
        if (userVisible(event)) out << describe(event) << "\n";
}

}  // namespace nxhost::runner
