#pragma once

#include "NXOpen/BlockStyler/CompositeBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

class Group : public CompositeBlock {
public:
    using CompositeBlock::CompositeBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
