#pragma once

#include "NXOpen/Builder.hxx"

namespace NXOpen {
class BasePart;

namespace Annotations {
class Fcf;

// Edits a feature control frame: what it tolerates and whether it is a single or a composite frame.
// The frame changes only when the builder is committed.
class PmiFeatureControlFrameBuilder : public Builder {
public:
    // The geometric characteristic; the values are the host's.
    enum FcfCharacteristic {
        FcfCharacteristicStraightness = 0,
        FcfCharacteristicFlatness = 1,
        FcfCharacteristicCircularity = 2,
        FcfCharacteristicCylindricity = 3,
        FcfCharacteristicProfileOfALine = 4,
        FcfCharacteristicProfileOfASurface = 5,
        FcfCharacteristicAngularity = 6,
        FcfCharacteristicPerpendicularity = 7,
        FcfCharacteristicParallelism = 8,
        FcfCharacteristicPosition = 9,
        FcfCharacteristicConcentricity = 10,
        FcfCharacteristicSymmetry = 11,
        FcfCharacteristicCircularRunout = 12,
        FcfCharacteristicTotalRunout = 13,
        FcfCharacteristicOther = 14,  // a symbol the frame does not name
    };
    enum FcfFrameStyle { FcfFrameStyleSingleFrame = 0, FcfFrameStyleCompositeFrame = 1 };

    // Host side: AnnotationManager makes builders for the frames of its part.
    PmiFeatureControlFrameBuilder(BasePart& part, Fcf& frame);

    FcfCharacteristic Characteristic() const { return characteristic_; }
    // Throws NXException for a value outside the table.
    void SetCharacteristic(FcfCharacteristic characteristic);
    FcfFrameStyle FrameStyle() const { return style_; }
    void SetFrameStyle(FcfFrameStyle style);

    // Writes the settings into the frame and returns it; the part is modified.
    NXObject* Commit() override;

private:
    BasePart& part_;
    Fcf& frame_;
    FcfCharacteristic characteristic_;
    FcfFrameStyle style_;
};

}  // namespace Annotations
}  // namespace NXOpen
