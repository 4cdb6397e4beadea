// The operation navigator's selection as the host hands it out.
#pragma once

#include <vector>

#include "NXOpen/CAM/CAMObject.hxx"

namespace nxhost {

// The selected nodes of the work part's setup in the order the current view shows them.
std::vector<NXOpen::CAM::CAMObject*> orderedNavigatorSelection();

// The scripted user's navigator action: args "select NAME...", "clear" or "view VIEW". Throws
// std::runtime_error with a user-facing reason.
void performNavigatorAction(const std::vector<std::string>& args);

}  // namespace nxhost
