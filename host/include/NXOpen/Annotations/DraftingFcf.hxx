#pragma once

#include "NXOpen/Annotations/Fcf.hxx"
#include "nxhost/FeatureControlFrames.hxx"

namespace NXOpen {
namespace Annotations {

// A feature control frame on a drawing, made by a DraftingFeatureControlFrameBuilder.
class DraftingFcf : public Fcf {
public:
    explicit DraftingFcf(const nxhost::DraftingFrame& frame);
    // Host side: its characteristic, text, place, leaders and row.
    const nxhost::DraftingFrame& Frame() const { return frame_; }

private:
    nxhost::DraftingFrame frame_;
};

}  // namespace Annotations
}  // namespace NXOpen
