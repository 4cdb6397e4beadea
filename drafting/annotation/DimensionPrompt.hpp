// Asks the user for drawing dimensions in the host's modal selection.
#pragma once

#include <vector>

#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/UI.hxx"

namespace zentrik {

// The dimensions the user selected, in selection order; none when the prompt was cancelled.
std::vector<NXOpen::TaggedObject*> selectDimensionObjects(NXOpen::UI& ui);

}  // namespace zentrik
