#include "drafting/FramePlacement.hxx"

#include "geometry/kernel/Frames.hxx"
#include "geometry/model/ModellingRange.hxx"

namespace nxhost {

void requireFrameInsideModellingRange(const FrameValues& values, NXOpen::BasePart::Units units) {
    requireInsideModellingRange(toPnt(values.origin.data()), units, "The feature control frame's origin");
    for (const LeaderValues& leader : values.leaders)
        requireInsideModellingRange(toPnt(leader.point.data()), units, "The end of the feature control frame's leader");
}

}  // namespace nxhost
