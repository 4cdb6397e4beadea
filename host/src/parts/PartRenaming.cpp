#include "parts/PartRenaming.hxx"

#include <vector>

namespace nxhost {

namespace {
std::vector<PartRenamedHook>& hooks() {
    static std::vector<PartRenamedHook> registered;
    return registered;
}
}  // namespace

void registerPartRenamedHook(PartRenamedHook hook) { hooks().push_back(std::move(hook)); }

void partRenamed(NXOpen::BasePart& part, const std::string& oldPath) {
    for (const PartRenamedHook& hook : hooks()) hook(part, oldPath);
}

}  // namespace nxhost
