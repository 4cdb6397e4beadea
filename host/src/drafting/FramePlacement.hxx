// Where a feature control frame stands: its origin and the ends of its leaders are positions the
// host places, so they lie in the modelling range as every other position does.
#pragma once

#include "NXOpen/BasePart.hxx"
#include "nxhost/FeatureControlFrames.hxx"

namespace nxhost {

// Throws the model's refusal naming the range when the frame's origin or the end of one of its
// leaders lies outside the range of a part of those units.
void requireFrameInsideModellingRange(const FrameValues& values, NXOpen::BasePart::Units units);

}  // namespace nxhost
