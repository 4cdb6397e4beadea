#pragma once

#include <vector>

#include "NXOpen/Features/Feature.hxx"

namespace NXOpen {
class Body;

namespace Features {

// A feature that makes or changes bodies.
class BodyFeature : public Feature {
public:
    // The bodies the feature made or changed that are still alive, the first one first.
    std::vector<Body*> GetBodies() const;

protected:
    BodyFeature() = default;
};

}  // namespace Features
}  // namespace NXOpen
