#pragma once

#include <vector>

#include "NXOpen/Curve.hxx"
#include "NXOpen/ObjectIterator.hxx"
#include "NXOpen/SmartObject.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {
class Edge;

// The curves of a part, in the order they were made.
class CurveCollection {
public:
    typedef ObjectIterator<Curve> iterator;

    iterator begin() const { return iterator(ToArray()); }
    iterator end() const { return iterator(); }
    std::vector<Curve*> ToArray() const;
    // A curve of the part that copies the edge's geometry, running from the edge's start to its
    // end (reversed: the other way). Throws NXException for an edge without a curve.
    Curve* CreateExtractXform(Edge* edge, SmartObject::UpdateOption update, bool reversed);

    // Host side: each part has one.
    explicit CurveCollection(nxhost::ModelSection& model) : model_(model) {}
    CurveCollection(const CurveCollection&) = delete;
    CurveCollection& operator=(const CurveCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
