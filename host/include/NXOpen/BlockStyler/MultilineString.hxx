#pragma once

#include <vector>

#include "NXOpen/BlockStyler/UIBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// A text field of several lines; the type name is "MultilineString".
class MultilineString : public UIBlock {
public:
    using UIBlock::UIBlock;

    std::vector<NXString> GetValue() const;
    void SetValue(const std::vector<NXString>& lines);
};

}  // namespace BlockStyler
}  // namespace NXOpen
