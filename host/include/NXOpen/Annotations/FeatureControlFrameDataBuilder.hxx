#pragma once

#include <array>

#include "NXOpen/Annotations/FeatureControlFrameKinds.hxx"
#include "NXOpen/NXString.hxx"
#include "nxhost/FeatureControlFrames.hxx"

namespace NXOpen::Annotations {

// One datum reference of a frame row: its letter, material condition and modifiers.
class DatumReferenceBuilder {
public:
    explicit DatumReferenceBuilder(nxhost::DatumReferenceValues& values) : values_(values) {}
    DatumReferenceBuilder(const DatumReferenceBuilder&) = delete;
    DatumReferenceBuilder& operator=(const DatumReferenceBuilder&) = delete;

    void SetLetter(const NXString& letter) { values_.letter = letter.str(); }
    // Throws NXException for a value outside the table.
    void SetMaterialCondition(DatumReferenceMaterialCondition condition);
    void SetFreeState(bool freeState) { values_.freeState = freeState; }
    void SetProjected(bool projected) { values_.projected = projected; }

private:
    nxhost::DatumReferenceValues& values_;
};

// One row of a feature control frame: zone shape, value, modifiers and three datum references.
class FeatureControlFrameDataBuilder {
public:
    explicit FeatureControlFrameDataBuilder(nxhost::FrameRowValues& values);
    FeatureControlFrameDataBuilder(const FeatureControlFrameDataBuilder&) = delete;
    FeatureControlFrameDataBuilder& operator=(const FeatureControlFrameDataBuilder&) = delete;

    // These throw NXException for a value outside the host's table.
    void SetZoneShape(ToleranceZoneShape shape);
    void SetMaterialModifier(ToleranceMaterialModifier modifier);

    void SetToleranceValue(const NXString& value) { values_.toleranceValue = value.str(); }
    void SetFreeState(bool on) { values_.freeState = on; }
    void SetTangentPlane(bool on) { values_.tangentPlane = on; }
    void SetProjected(bool on) { values_.projected = on; }
    void SetProjectedValue(const NXString& value) { values_.projectedValue = value.str(); }
    void SetCircleU(bool on) { values_.circleU = on; }
    void SetCircleUvalue(const NXString& value) { values_.circleUValue = value.str(); }
    void SetStatisticalTolerance(bool on) { values_.statistical = on; }
    void SetMaximumTolerance(bool on) { values_.maximum = on; }
    void SetMaximumToleranceValue(const NXString& value) { values_.maximumValue = value.str(); }

    DatumReferenceBuilder* PrimaryDatumReference() { return &datums_[0]; }
    DatumReferenceBuilder* SecondaryDatumReference() { return &datums_[1]; }
    DatumReferenceBuilder* TertiaryDatumReference() { return &datums_[2]; }
    void SetPrimaryDatumExtendedText(const NXString& text) { values_.datums[0].extendedText = text.str(); }
    void SetSecondaryDatumExtendedText(const NXString& text) { values_.datums[1].extendedText = text.str(); }
    void SetTertiaryDatumExtendedText(const NXString& text) { values_.datums[2].extendedText = text.str(); }

private:
    nxhost::FrameRowValues& values_;
    std::array<DatumReferenceBuilder, 3> datums_;
};

// The rows of a frame; a new frame has one.
class FeatureControlFrameDataBuilderList {
public:
    explicit FeatureControlFrameDataBuilderList(nxhost::FrameRowValues& row) : row_(row) {}
    int Length() const { return 1; }
    // Throws NXException for an index no row has.
    FeatureControlFrameDataBuilder* FindItem(int index);

private:
    FeatureControlFrameDataBuilder row_;
};

}  // namespace NXOpen::Annotations
