#pragma once

#include "NXOpen/BlockStyler/CompositeBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Tab pages: each member block (a group) is one page, numbered from 0 in layout order. Only the
// active page's blocks are in front of the user; the type name is "TabControl".
class TabControl : public CompositeBlock {
public:
    using CompositeBlock::CompositeBlock;

    int ActivePage() const;
    // Throws NXException for a page number the control does not have.
    void SetActivePage(int page);
    int PageCount() const;
    // The stand-in starts every showing of a dialog from its layout, so a retained value never
    // comes back; the setting is kept and shown like any other property.
    bool RetainValue() const;
    void SetRetainValue(bool retain);

    bool ShowsMember(const UIBlock& member) const override;
};

}  // namespace BlockStyler
}  // namespace NXOpen
