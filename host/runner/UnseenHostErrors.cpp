#include "UnseenHostErrors.hxx"

#include <vector>

#include "nxhost/HostEvents.hxx"

namespace nxhost::runner {

namespace {
bool tellsTheUser(EventKind kind) {
    switch (kind) {
        case EventKind::Message:
        case EventKind::MessageBox:
        case EventKind::WindowsMessageBox:
        case EventKind::NonModalWindow:
        case EventKind::ListingLine: return true;
        default: return false;
    }
}
}  // namespace

std::string unseenHostErrors(std::size_t eventsBefore) {
    const std::vector<HostEvent>& all = events();
    std::vector<const HostEvent*> pending;
    std::string unseen;
    for (std::size_t index = eventsBefore; index < all.size(); ++index) {
        if (all[index].kind == EventKind::HostError) pending.push_back(&all[index]);
        else if (tellsTheUser(all[index].kind)) pending.clear();
    }
    for (const HostEvent* error : pending) unseen += (unseen.empty() ? "" : "; ") + error->text;
    return unseen;
}

}  // namespace nxhost::runner
