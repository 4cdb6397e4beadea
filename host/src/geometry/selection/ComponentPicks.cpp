#include "geometry/selection/ComponentPicks.hxx"

#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/Part.hxx"
#include "core/HostState.hxx"

namespace nxhost {

namespace {
void collect(NXOpen::Assemblies::Component& component, std::vector<NXOpen::Assemblies::Component*>& all) {
    for (NXOpen::Assemblies::Component* child : component.GetChildren()) {
        all.push_back(child);
        collect(*child, all);
    }
}
}  // namespace

std::vector<NXOpen::Assemblies::Component*> workPartComponents() {
    std::vector<NXOpen::Assemblies::Component*> all;
    NXOpen::Part* work = state().work;
    if (work == nullptr) return all;
    if (NXOpen::Assemblies::Component* root = work->ComponentAssembly()->RootComponent()) collect(*root, all);
    return all;
}

}  // namespace nxhost
