#pragma once

#include "NXOpen/SmartObject.hxx"

namespace NXOpen {

// A number a smart object is made from (a parameter along a curve).
class Scalar : public SmartObject {
public:
    // What the number measures: 0 nothing (a plain number), 1 a length, 2 an angle.
    enum DimensionalityType { DimensionalityTypeNone = 0, DimensionalityTypeLength = 1, DimensionalityTypeAngle = 2 };

    double Value() const { return value_; }

    // Host side: made by the part's scalar collection.
    explicit Scalar(double value) : value_(value) {}

private:
    double value_;
};

class ScalarCollection {
public:
    // Throws NXException for a value that is not finite.
    Scalar* CreateScalar(double value, Scalar::DimensionalityType dimensionality, SmartObject::UpdateOption update);

    // Host side: each part has one.
    explicit ScalarCollection(tag_t part) : part_(part) {}
    ScalarCollection(const ScalarCollection&) = delete;
    ScalarCollection& operator=(const ScalarCollection&) = delete;

private:
    tag_t part_;
};

}  // namespace NXOpen
