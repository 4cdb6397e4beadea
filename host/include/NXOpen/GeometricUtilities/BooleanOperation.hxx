#pragma once

#include <vector>

#include "NXOpen/Features/Feature.hxx"
#include "NXOpen/TaggedObject.hxx"

namespace NXOpen {
class Body;

namespace GeometricUtilities {

// The boolean a feature builder applies to what it makes: create (none), or unite, subtract or
// intersect with target bodies.
class BooleanOperation {
public:
    Features::Feature::BooleanType Type() const { return type_; }
    void SetType(Features::Feature::BooleanType type) { type_ = type; }
    // Throws NXException for a null body.
    void SetTargetBodies(const std::vector<Body*>& bodies);
    // Host side: the targets by tag, so a body that dies before the commit is noticed.
    const std::vector<tag_t>& TargetTags() const { return targets_; }

private:
    Features::Feature::BooleanType type_ = Features::Feature::BooleanTypeCreate;
    std::vector<tag_t> targets_;
};

}  // namespace GeometricUtilities
}  // namespace NXOpen
