#pragma once

#include <vector>

namespace NXOpen {
class BasePart;

namespace Annotations {
class AppendedTextEditorBuilder;
class Dimension;

// A part's drawing dimensions (Part::Dimensions).
class DimensionCollection {
public:
    explicit DimensionCollection(BasePart& owner) : owner_(owner) {}
    DimensionCollection(const DimensionCollection&) = delete;
    DimensionCollection& operator=(const DimensionCollection&) = delete;

    // A builder that edits the dimension's appended text; the caller destroys it. Throws
    // NXException for null or a dimension of another part.
    AppendedTextEditorBuilder* CreateAppendedTextEditorBuilder(Dimension* dimension);

    // The part's dimensions in creation order.
    std::vector<Dimension*> ToArray() const;

private:
    BasePart& owner_;
};

}  // namespace Annotations
}  // namespace NXOpen
