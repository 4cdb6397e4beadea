#pragma once

#include "NXOpen/Annotations/DraftingAid.hxx"

namespace NXOpen {
namespace Annotations {

// A datum feature symbol: the datum's letter in a box attached to the feature.
class Datum : public SimpleDraftingAid {
public:
    NXString Letter() const;

protected:
    using SimpleDraftingAid::SimpleDraftingAid;
};

}  // namespace Annotations
}  // namespace NXOpen
