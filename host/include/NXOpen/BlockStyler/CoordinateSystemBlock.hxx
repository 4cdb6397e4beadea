#pragma once

#include "NXOpen/BlockStyler/SelectionBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A coordinate system the user specifies (block type "SpecifyCSYS"): it selects coordinate system
// objects ("select BLOCK csys:0"), or the scripted user makes a new one in the work part, as the
// host's coordinate-system dialog does: "set BLOCK ORIGIN XAXIS YAXIS", each word x,y,z.
class SpecifyCSYS : public SelectionBlock {
public:
    using SelectionBlock::SelectionBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
