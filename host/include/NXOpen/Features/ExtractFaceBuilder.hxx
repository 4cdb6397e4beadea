// Extracts faces as sheet bodies of a new feature: each face becomes a sheet of its own, as the
// kernel's surface of the face or converted to a B-spline surface.
#pragma once

#include <vector>

#include "NXOpen/Builder.hxx"
#include "NXOpen/SelectDisplayableObjectList.hxx"

namespace NXOpen {
namespace Features {

class ExtractFaceBuilder : public Builder {
public:
    // What is extracted: 0 faces (the only kind the stand-in offers).
    enum ExtractType { ExtractTypeFace = 0 };
    // Where the objects come from: 0 the work part.
    enum ParentPartType { ParentPartTypeWorkPart = 0 };
    // The surface of each sheet: 0 as the face's own surface, 2 a B-spline surface ("B-surface").
    enum SurfaceType { SurfaceTypeSameAsOriginal = 0, SurfaceTypeGeneralBSurface = 2 };

    void SetParentPart(ParentPartType parent);
    void SetHideOriginal(bool hide) { hideOriginal_ = hide; }
    void SetType(ExtractType type);
    void SetSurfaceType(SurfaceType type);
    SelectDisplayableObjectList* ObjectToExtract() { return &objects_; }

    // Makes the sheets and one "EXTRACT_FACE" feature listing them; with hide on, the faces are
    // hidden afterwards. Throws NXException for no face, an object that is not a face of the part,
    // or a face the kernel cannot convert; nothing changes then.
    NXObject* Commit() override;
    // The feature of the last commit.
    std::vector<NXObject*> GetCommittedObjects() const override;

    // Host side: made by the part's feature collection.
    explicit ExtractFaceBuilder(tag_t part) : part_(part) {}

private:
    tag_t part_;
    bool hideOriginal_ = false;
    SurfaceType surfaceType_ = SurfaceTypeSameAsOriginal;
    SelectDisplayableObjectList objects_;
    tag_t committed_ = NULL_TAG;
};

}  // namespace Features
}  // namespace NXOpen
