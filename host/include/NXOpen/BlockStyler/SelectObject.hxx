#pragma once

#include "NXOpen/BlockStyler/SelectionBlock.hxx"

namespace NXOpen {
namespace BlockStyler {

// Selects objects of any kind its filter admits; it also knows the point the user picked.
class SelectObject : public SelectionBlock {
public:
    // Where the last object was picked (property "PickPoint").
    Point3d PickPoint() const;
    // Adds a mask triple (uf/uf_object_types.h) to the filter. A block without masks admits every
    // object; after the first AddFilter it admits only what its masks name.
    void AddFilter(int type, int subtype, int solidBodySubtype);

    using SelectionBlock::SelectionBlock;
};

}  // namespace BlockStyler
}  // namespace NXOpen
