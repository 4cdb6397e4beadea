#pragma once

#include <vector>

#include "NXOpen/Builder.hxx"
#include "NXOpen/SelectNXObjectList.hxx"

namespace NXOpen {
namespace Features {

// Removes the parameters of bodies, curves and points: the features that made them are deleted with
// their expressions, and the objects stay as they are.
class RemoveParametersBuilder : public Builder {
public:
    SelectNXObjectList* Objects() { return &objects_; }

    // True when the list holds at least one object and every listed object is an alive body, curve
    // or point of the part.
    bool Validate() override;
    // Throws NXException when the input does not validate.
    NXObject* Commit() override;

    // Host side: made by the part's feature collection.
    explicit RemoveParametersBuilder(tag_t part) : part_(part) {}

private:
    tag_t part_;
    SelectNXObjectList objects_;
};

}  // namespace Features
}  // namespace NXOpen
