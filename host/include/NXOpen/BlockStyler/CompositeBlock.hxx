#pragma once

#include <vector>

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

class CompositeBlock : public UIBlock {
public:
    // Searches this block's members at every depth; null when no block has that id.
    UIBlock* FindBlock(const NXString& blockId) const;
    // The direct members in layout order.
    std::vector<UIBlock*> GetBlocks() const;

    using UIBlock::UIBlock;
    void AddMember(std::unique_ptr<UIBlock> member);
    // Host side: whether the block shows that direct member now (a wizard shows one step at a
    // time, a tab control its active page). Members of a block that is hidden or disabled cannot
    // be worked with either.
    virtual bool ShowsMember(const UIBlock& member) const;

private:
    std::vector<std::unique_ptr<UIBlock>> members_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
