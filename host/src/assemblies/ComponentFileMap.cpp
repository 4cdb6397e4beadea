/*
 * One process-wide map from original to cloned file names serves every scope. Each scope moves the
 * map it is given in and puts the previous one back on destruction, so nested scopes stack.
 * mappedComponentFile returns a path unchanged when the active map has no entry for it.
 */
#include "assemblies/ComponentFileMap.hxx"

namespace nxhost {

namespace {
std::map<std::string, std::string>& activeMap() {
    static std::map<std::string, std::string> map;
    return map;
}
}  // namespace

ComponentFileMapScope::ComponentFileMapScope(std::map<std::string, std::string> originalToClone)
    : previous_(std::move(activeMap())) {
    activeMap() = std::move(originalToClone);
}

ComponentFileMapScope::~ComponentFileMapScope() { activeMap() = std::move(previous_); }

std::string mappedComponentFile(const std::string& path) {
    auto it = activeMap().find(path);
    return it == activeMap().end() ? path : it->second;
}

}  // namespace nxhost
