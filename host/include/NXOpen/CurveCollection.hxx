#pragma once

#include <vector>

#include "NXOpen/Curve.hxx"
#include "NXOpen/ObjectIterator.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {

// The curves of a part, in the order they were made.
class CurveCollection {
public:
    typedef ObjectIterator<Curve> iterator;

    iterator begin() const { return iterator(ToArray()); }
    iterator end() const { return iterator(); }
    std::vector<Curve*> ToArray() const;

    // Host side: each part has one.
    explicit CurveCollection(nxhost::ModelSection& model) : model_(model) {}
    CurveCollection(const CurveCollection&) = delete;
    CurveCollection& operator=(const CurveCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
