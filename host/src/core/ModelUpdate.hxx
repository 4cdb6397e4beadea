// What a model update (UF_MODL_update) brings up to date besides the features, which hold their
// results: areas register a hook that runs on every update.
#pragma once

#include <functional>

namespace nxhost {

// A hook returns 0, or the status the update fails with.
using ModelUpdateHook = std::function<int()>;
void registerModelUpdateHook(ModelUpdateHook hook);
// Runs every hook; the first status that is not 0 ends the run and is returned.
int runModelUpdateHooks();

struct ModelUpdateHookRegistrar {
    explicit ModelUpdateHookRegistrar(ModelUpdateHook hook) { registerModelUpdateHook(std::move(hook)); }
};

}  // namespace nxhost
