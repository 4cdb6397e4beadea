// One line in the host's listing window.
#pragma once

#include "NXOpen/NXString.hxx"

namespace zentrik {

// Opens the listing window (when it is not open yet) and writes the text as one line.
void writeListingLine(const NXOpen::NXString& line);

}  // namespace zentrik
