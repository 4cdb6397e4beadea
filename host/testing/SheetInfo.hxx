// The drawing information of a sheet of any size, as the sheet commands fill it in.
#pragma once

#include "uf/uf_draw.h"

namespace nxhost::testing {

// A metric, first-angle sheet of length x width millimetres at the scale.
UF_DRAW_info_t customSheetInfo(double length, double width, double scale = 1.0);

}  // namespace nxhost::testing
