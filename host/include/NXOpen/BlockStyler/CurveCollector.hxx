#pragma once

#include "NXOpen/BlockStyler/SelectionBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Selects curves and edges.
class CurveCollector : public SelectionBlock {
public:
    using SelectionBlock::SelectionBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
