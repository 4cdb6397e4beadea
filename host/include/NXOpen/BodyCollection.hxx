#pragma once

#include <vector>

#include "NXOpen/Body.hxx"
#include "NXOpen/ObjectIterator.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {

// The bodies of a part, in the order they were made.
class BodyCollection {
public:
    typedef ObjectIterator<Body> iterator;

    iterator begin() const { return iterator(ToArray()); }
    iterator end() const { return iterator(); }
    std::vector<Body*> ToArray() const;

    // Host side: each part has one.
    explicit BodyCollection(nxhost::ModelSection& model) : model_(model) {}
    BodyCollection(const BodyCollection&) = delete;
    BodyCollection& operator=(const BodyCollection&) = delete;

private:
    nxhost::ModelSection& model_;
};

}  // namespace NXOpen
