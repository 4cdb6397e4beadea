#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Chooses a layer, 1 to 256; the type name is "Layer".
class LayerBlock : public UIBlock {
public:
    using UIBlock::UIBlock;

    int Value() const;
    void SetValue(int layer);
};

}  // namespace BlockStyler
}  // namespace NXOpen
