#pragma once

#include "NXOpen/Annotations/DraftingAid.hxx"

namespace NXOpen {
namespace Annotations {

// A PMI note: free text.
class PmiNote : public SimpleDraftingAid {
protected:
    using SimpleDraftingAid::SimpleDraftingAid;
};

}  // namespace Annotations
}  // namespace NXOpen
