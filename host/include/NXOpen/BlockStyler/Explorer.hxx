#pragma once

#include "NXOpen/BlockStyler/CompositeBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A dialog page of groups shown as an explorer tree of nodes.
class Explorer : public CompositeBlock {
public:
    using CompositeBlock::CompositeBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
