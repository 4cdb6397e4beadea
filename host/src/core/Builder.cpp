#include "NXOpen/Builder.hxx"

#include "core/HostState.hxx"
#include "nxhost/OpenBuilders.hxx"

namespace NXOpen {

Builder::Builder() { ++nxhost::state().openBuilders; }

Builder::~Builder() { --nxhost::state().openBuilders; }

bool Builder::Validate() { return true; }

std::vector<NXObject*> Builder::GetCommittedObjects() const { return {}; }

void Builder::Destroy() { delete this; }

}  // namespace NXOpen

namespace nxhost {

int openBuilderCount() { return state().openBuilders; }

}  // namespace nxhost
