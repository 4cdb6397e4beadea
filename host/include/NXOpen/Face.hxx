#pragma once

#include <vector>

#include "NXOpen/DisplayableObject.hxx"

namespace NXOpen {
class Body;
class Edge;

// A face of a body. Its tag survives the operations that keep the face.
class Face : public DisplayableObject {
public:
    // The surface under the face, as the stand-in tells them apart.
    enum FaceType {
        FaceTypeUndefined = 0,
        FaceTypePlanar = 1,
        FaceTypeCylindrical = 2,
        FaceTypeConical = 3,
        FaceTypeSpherical = 4,
        FaceTypeToroidal = 5,
        FaceTypeParametric = 6,
    };

    FaceType SolidFaceType() const;
    Body* GetBody() const;
    std::vector<Edge*> GetEdges() const;

protected:
    using DisplayableObject::DisplayableObject;
};

}  // namespace NXOpen
