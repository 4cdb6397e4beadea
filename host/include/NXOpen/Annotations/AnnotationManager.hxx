#pragma once

namespace NXOpen {
class BasePart;

namespace Annotations {
class Annotation;
class AppendedText;
class PmiFeatureControlFrameBuilder;

// A part's annotations (Part::Annotations).
class AnnotationManager {
public:
    explicit AnnotationManager(BasePart& owner) : owner_(owner) {}
    AnnotationManager(const AnnotationManager&) = delete;
    AnnotationManager& operator=(const AnnotationManager&) = delete;

    // A new, empty appended text that the caller deletes.
    AppendedText* NewAppendedText();

    // A builder that edits the feature control frame; the caller destroys it. Throws NXException
    // for null, an annotation that is not a frame, or a frame of another part.
    PmiFeatureControlFrameBuilder* CreatePmiFeatureControlFrameBuilder(Annotation* frame);

private:
    BasePart& owner_;
};

}  // namespace Annotations
}  // namespace NXOpen
