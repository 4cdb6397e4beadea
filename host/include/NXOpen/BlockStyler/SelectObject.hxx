#pragma once

#include "NXOpen/BlockStyler/SelectionBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Selects objects of any kind its filter admits; it also knows the point the user picked.
class SelectObject : public SelectionBlock {
public:
    // Where the last object was picked (property "PickPoint").
    Point3d PickPoint() const;

    using SelectionBlock::SelectionBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
