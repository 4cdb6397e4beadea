#pragma once

#include "NXOpen/Annotations/DraftingAid.hxx"

namespace NXOpen {
namespace Annotations {

// A PMI label: text with a leader to what it labels.
class PmiLabel : public SimpleDraftingAid {
protected:
    using SimpleDraftingAid::SimpleDraftingAid;
};

}  // namespace Annotations
}  // namespace NXOpen
