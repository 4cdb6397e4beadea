/*
 * Copies the navigator's selected tags out of the host's array, which HostArray holds, into the
 * caller's vector.
 */
#include "cam/dialogs/NavigatorSelection.hpp"

#include "common/HostMemory.hpp"
#include "uf/uf_ui_ont.h"

namespace zentrik {

int askSelectedNodes(std::vector<tag_t>& nodes) {
    HostArray<tag_t> selected;
    const int status = UF_UI_ONT_ask_selected_nodes(selected.countAddress(), selected.dataAddress());
    nodes.assign(selected.begin(), selected.end());
    return status;
}

}  // namespace zentrik
