// A host builder owned by the code that made it: destroyed however that code leaves, committed or
// not, so none stays open in the host.
#pragma once

#include <memory>

namespace zentrik {

template <typename BuilderType>
struct BuilderDestroyer {
    void operator()(BuilderType* builder) const {
        if (builder != nullptr) builder->Destroy();
    }
};

template <typename BuilderType>
using OwnedBuilder = std::unique_ptr<BuilderType, BuilderDestroyer<BuilderType>>;

}  // namespace zentrik
