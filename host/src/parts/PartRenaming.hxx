// A part saved under a new name lives on under that name. Areas that name other parts by their
// files (a link naming its source's part) register a hook that follows the part to its new file.
#pragma once

#include <functional>
#include <string>

namespace NXOpen {
class BasePart;
}

namespace nxhost {

using PartRenamedHook = std::function<void(NXOpen::BasePart& part, const std::string& oldPath)>;
void registerPartRenamedHook(PartRenamedHook hook);
// Runs every hook for a part that now has a new file.
void partRenamed(NXOpen::BasePart& part, const std::string& oldPath);

struct PartRenamedHookRegistrar {
    explicit PartRenamedHookRegistrar(PartRenamedHook hook) { registerPartRenamedHook(std::move(hook)); }
};

}  // namespace nxhost
