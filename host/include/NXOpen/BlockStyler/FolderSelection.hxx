#pragma once

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A folder field with a browse button; its block type name is "NativeFolderBrowser".
class FolderSelection : public UIBlock {
public:
    using UIBlock::UIBlock;

    NXString Path() const;
    void SetPath(const NXString& path);
};

}  // namespace BlockStyler
}  // namespace NXOpen
