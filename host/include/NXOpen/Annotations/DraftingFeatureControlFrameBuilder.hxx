#pragma once

#include <vector>

#include "NXOpen/Annotations/FeatureControlFrameDataBuilder.hxx"
#include "NXOpen/Annotations/LeaderBuilder.hxx"
#include "NXOpen/Annotations/OriginBuilder.hxx"
#include "NXOpen/Annotations/PmiFeatureControlFrameBuilder.hxx"
#include "NXOpen/Annotations/TextBuilder.hxx"
#include "NXOpen/Builder.hxx"
#include "nxhost/FeatureControlFrames.hxx"

namespace NXOpen {
class BasePart;

namespace Annotations {

// Makes a feature control frame on the part's drawing: its place, text, leaders, characteristic
// and row. Nothing is made until Commit.
class DraftingFeatureControlFrameBuilder : public Builder {
public:
    using FcfCharacteristic = PmiFeatureControlFrameBuilder::FcfCharacteristic;

    explicit DraftingFeatureControlFrameBuilder(BasePart& part);

    OriginBuilder* Origin() { return &origin_; }
    TextBuilder* Text() { return &text_; }
    LeaderBuilder* Leader() { return &leader_; }
    FeatureControlFrameDataBuilderList* FeatureControlFrameDataList() { return &rows_; }
    // Throws NXException for a value outside the table.
    void SetCharacteristic(FcfCharacteristic characteristic);

    // Adds the frame to the drawing and returns it; throws NXException for a frame without a
    // leader pointing at an object.
    NXObject* Commit() override;

private:
    BasePart& part_;
    nxhost::DraftingFrame frame_;
    OriginBuilder origin_;
    TextBuilder text_;
    LeaderBuilder leader_;
    FeatureControlFrameDataBuilderList rows_;
};

}  // namespace Annotations
}  // namespace NXOpen
