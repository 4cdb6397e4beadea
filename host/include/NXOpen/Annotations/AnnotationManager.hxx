#pragma once

namespace NXOpen {
namespace Annotations {
class AppendedText;

// A part's annotations (Part::Annotations).
class AnnotationManager {
public:
    AnnotationManager() = default;
    AnnotationManager(const AnnotationManager&) = delete;
    AnnotationManager& operator=(const AnnotationManager&) = delete;

    // A new, empty appended text that the caller deletes.
    AppendedText* NewAppendedText();
};

}  // namespace Annotations
}  // namespace NXOpen
