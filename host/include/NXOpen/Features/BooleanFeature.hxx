#pragma once

#include "NXOpen/Features/BodyFeature.hxx"

namespace NXOpen {
namespace Features {

// A unite, subtract or intersect of bodies; its first body is the target body.
class BooleanFeature : public BodyFeature {
protected:
    BooleanFeature() = default;
};

}  // namespace Features
}  // namespace NXOpen
