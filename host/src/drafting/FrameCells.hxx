// The cells of a feature control frame from left to right: the characteristic, the tolerance value
// with its zone shape and modifiers, then each datum reference that names something. `nxhost info`
// writes them in words, a sheet's picture in symbols; both read the frame the same way.
#pragma once

#include <string>
#include <vector>

#include "nxhost/FeatureControlFrames.hxx"

namespace nxhost {

struct FrameSymbols {
    const char* const* characteristics;  // by the host's characteristic value, 15 of them
    const char* const* conditions;       // none, least, maximum, regardless material condition
    const char* freeState;
    const char* tangentPlane;
    const char* projected;
    const char* circleU;  // before the value of the unequally disposed zone
    const char* statistical;
};

std::vector<std::string> frameCells(const DraftingFrame& frame, const FrameSymbols& symbols);

}  // namespace nxhost
