#pragma once

#include <vector>

#include "NXOpen/NXObject.hxx"

namespace NXOpen {
class Expression;

namespace Features {

// A feature of a part's history: a block, a cylinder, a boolean ...
class Feature : public NXObject {
public:
    // The boolean a feature applies to its target, as the host numbers it.
    enum BooleanType { BooleanTypeCreate = 0, BooleanTypeUnite = 1, BooleanTypeSubtract = 2, BooleanTypeIntersect = 3 };

    // The kind in capitals: "BLOCK", "CYLINDER", "UNITE", "SUBTRACT", "INTERSECT", "BLEND".
    NXString FeatureType() const;
    // The name the part navigator shows, such as "Unite(4)".
    NXString GetFeatureName() const;
    // The position in the part's history, from 1.
    int Timestamp() const;
    std::vector<Expression*> GetExpressions() const;

protected:
    Feature() = default;
};

}  // namespace Features
}  // namespace NXOpen
