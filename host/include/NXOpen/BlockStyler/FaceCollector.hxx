#pragma once

#include "NXOpen/BlockStyler/SelectionBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Selects faces.
class FaceCollector : public SelectionBlock {
public:
    using SelectionBlock::SelectionBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
