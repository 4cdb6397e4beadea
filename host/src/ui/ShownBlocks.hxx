// Records what the scripted user's "show BLOCK" saw (nxhost/ShownBlocks.hxx).
#pragma once

#include <string>

namespace NXOpen::BlockStyler {
class UIBlock;
}

namespace nxhost {

// Keeps the block's snapshot; for a tree also records one event per node for the transcript.
void recordShownBlock(const std::string& dialog, const NXOpen::BlockStyler::UIBlock& block);

}  // namespace nxhost
