#include "core/ModelUpdate.hxx"

#include <vector>

namespace nxhost {

namespace {
std::vector<ModelUpdateHook>& hooks() {
    static std::vector<ModelUpdateHook> registered;
    return registered;
}
}  // namespace

void registerModelUpdateHook(ModelUpdateHook hook) { hooks().push_back(std::move(hook)); }

int runModelUpdateHooks() {
    for (const ModelUpdateHook& hook : hooks())
        if (int status = hook()) return status;
    return 0;
}

}  // namespace nxhost
