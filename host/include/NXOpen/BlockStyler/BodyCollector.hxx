#pragma once

#include "NXOpen/BlockStyler/SelectionBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Selects bodies.
class BodyCollector : public SelectionBlock {
public:
    using SelectionBlock::SelectionBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
