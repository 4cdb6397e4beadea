// Root of the annotations a part shows: PMI display instances (notes, symbols, frames, dimensions
// ...) and drawing dimensions. Each kind is a class of its own; what a kind holds is read through
// its class.
#pragma once

#include <memory>
#include <vector>

#include "NXOpen/DisplayableObject.hxx"

namespace nxhost {
struct AnnotationRecord;
}

namespace NXOpen {
class View;

namespace Annotations {
class AppendedText;

class Annotation : public DisplayableObject {
public:
    ~Annotation() override;

    // The views the annotation is shown in, in the order it was put in them; empty when it lies in
    // no view.
    std::vector<View*> GetViews() const;
    // A copy of the lines appended before, after, above and below the annotation, which the caller
    // deletes; null when it has none.
    virtual AppendedText* GetAppendedText() const;

    // Host side: what a PMI display instance holds (its kind; for a drawing dimension the kind is
    // empty).
    const nxhost::AnnotationRecord& AnnotationData() const { return *record_; }
    nxhost::AnnotationRecord& AnnotationData() { return *record_; }
    void PlaceInViews(std::vector<View*> views) { views_ = std::move(views); }
    // GetViews without its fault point, for the host's own reads.
    const std::vector<View*>& Views() const { return views_; }
    // Host side: the drawing sheet a drawing annotation was placed on (the one open when it was
    // made); NULL_TAG when none was recorded, and it then stands on whichever sheet is open.
    tag_t Sheet() const { return sheet_; }
    void PlaceOnSheet(tag_t sheet) { sheet_ = sheet; }

protected:
    Annotation(int color, const nxhost::AnnotationRecord& record);

private:
    std::unique_ptr<nxhost::AnnotationRecord> record_;
    std::vector<View*> views_;
    tag_t sheet_ = NULL_TAG;
};

}  // namespace Annotations
}  // namespace NXOpen
