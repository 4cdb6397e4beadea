// The error box of a CAM name the host refused.
#pragma once

#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"

namespace zentrik {

// Shows the box titled "NXException": `duplicateText` when another CAM object has the name, the
// host's own message for any other refusal (a name too long, a failed call), which the fixed text
// would misreport.
void showCamNameError(NXOpen::UI* ui, const NXOpen::NXException& error, const char* duplicateText);

}  // namespace zentrik
