// Annotations that carry text of their own (notes, labels, datum symbols, frames).
#pragma once

#include <vector>

#include "NXOpen/Annotations/Annotation.hxx"

namespace NXOpen {
namespace Annotations {

class DraftingAid : public Annotation {
protected:
    using Annotation::Annotation;
};

class SimpleDraftingAid : public DraftingAid {
public:
    // The annotation's text, one entry a line.
    std::vector<NXString> GetText() const;

protected:
    using DraftingAid::DraftingAid;
};

}  // namespace Annotations
}  // namespace NXOpen
