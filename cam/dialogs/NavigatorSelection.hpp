// The nodes selected in the host's operation navigator, which the CAM commands work on.
#pragma once

#include <vector>

#include "uf/uf_defs.h"

namespace zentrik {

// The selected nodes in the navigator's order; answers the host's status (the list stays empty
// when it is not 0). The host's list is freed on every path.
int askSelectedNodes(std::vector<tag_t>& nodes);

}  // namespace zentrik
