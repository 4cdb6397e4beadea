#pragma once

#include <vector>

#include "NXOpen/DisplayableObject.hxx"

namespace NXOpen {
class Edge;
class Face;
namespace Features {
class Feature;
}

// A solid or sheet body of a part, with its faces and edges.
class Body : public DisplayableObject {
public:
    bool IsSolidBody() const;
    bool IsSheetBody() const;
    std::vector<Face*> GetFaces() const;
    std::vector<Edge*> GetEdges() const;
    // The features that made or changed the body, oldest first.
    std::vector<Features::Feature*> GetFeatures() const;

protected:
    using DisplayableObject::DisplayableObject;
};

}  // namespace NXOpen
