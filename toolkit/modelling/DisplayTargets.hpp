// Selected objects as the objects a display modification changes.
#pragma once

#include <vector>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/TaggedObject.hxx"

namespace zentrik {

// Each object taken as a displayable object, in order; throws std::runtime_error for an object
// that is not displayable (nothing is changed then).
std::vector<NXOpen::DisplayableObject*> displayTargets(const std::vector<NXOpen::TaggedObject*>& objects);

}  // namespace zentrik
