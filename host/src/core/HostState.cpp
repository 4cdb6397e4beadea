#include "core/HostState.hxx"

namespace nxhost {

namespace {
std::unique_ptr<HostState>& holder() {
    static std::unique_ptr<HostState> instance = std::make_unique<HostState>();
    return instance;
}
}  // namespace

HostState& state() { return *holder(); }

void replaceState() {
    // Parts die before the rest of the old state so their tags are released in an ordered way.
    holder()->work = nullptr;
    holder()->display = nullptr;
    holder()->parts.clear();
    holder() = std::make_unique<HostState>();
}

}  // namespace nxhost
