#pragma once

#include "NXOpen/Builder.hxx"
#include "NXOpen/Annotations/AppendedTextBuilder.hxx"

namespace NXOpen {
namespace Annotations {
class Dimension;

// Edits one dimension's appended text (DimensionCollection::CreateAppendedTextEditorBuilder).
// Commit writes the lines onto the dimension and returns it; it throws NXException when the
// dimension is gone by then.
class AppendedTextEditorBuilder : public Builder {
public:
    explicit AppendedTextEditorBuilder(Dimension& dimension);

    Annotations::AppendedTextBuilder* AppendedTextBuilder() { return &text_; }
    NXObject* Commit() override;

private:
    tag_t dimension_;
    Annotations::AppendedTextBuilder text_;
};

}  // namespace Annotations
}  // namespace NXOpen
