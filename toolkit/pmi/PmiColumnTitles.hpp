// The titles of the PMI table's fifteen columns, one table for the library.
#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"

namespace zentrik::pmi {

// Built when the library is loaded, released when it is unloaded.
extern const std::vector<NXOpen::NXString> kColumnTitles;

}  // namespace zentrik::pmi
