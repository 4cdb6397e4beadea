#pragma once

namespace NXOpen::Annotations {

// What a feature control frame row writes around its tolerance value; the values are the host's.
// The zone shape stands before the value.
enum ToleranceZoneShape : int {
    ToleranceZoneShapeNone = 0,
    ToleranceZoneShapeSphericalDiameter = 1,
    ToleranceZoneShapeDiameter = 2,
    ToleranceZoneShapeSquare = 3,
};

// The material modifier stands after the value.
enum ToleranceMaterialModifier : int {
    ToleranceMaterialModifierNone = 0,
    ToleranceMaterialModifierLeastMaterialCondition = 1,
    ToleranceMaterialModifierMaximumMaterialCondition = 2,
    ToleranceMaterialModifierRegardlessOfFeatureSize = 3,
};

// The material condition of a datum reference.
enum DatumReferenceMaterialCondition : int {
    DatumReferenceMaterialConditionNone = 0,
    DatumReferenceMaterialConditionLeastMaterialCondition = 1,
    DatumReferenceMaterialConditionMaximumMaterialCondition = 2,
    DatumReferenceMaterialConditionRegardlessOfFeatureSize = 3,
};

}  // namespace NXOpen::Annotations
