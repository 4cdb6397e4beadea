#pragma once

#include <vector>

#include "NXOpen/TaggedObject.hxx"

namespace NXOpen {
namespace GeometricUtilities {

// The region selection of a boolean: which target bodies the regions are kept from.
class BooleanRegionSelectBuilder {
public:
    // Throws NXException for a null object.
    void AssignTargets(const std::vector<TaggedObject*>& targets);

    // Host side.
    BooleanRegionSelectBuilder() = default;
    const std::vector<tag_t>& Targets() const { return targets_; }

private:
    std::vector<tag_t> targets_;
};

}  // namespace GeometricUtilities
}  // namespace NXOpen
