// The components a scripted user can pick: every component of the work part's assembly tree, each
// before its children, in the order they were added.
#pragma once

#include <vector>

#include "NXOpen/Assemblies/Component.hxx"

namespace nxhost {

std::vector<NXOpen::Assemblies::Component*> workPartComponents();

}  // namespace nxhost
