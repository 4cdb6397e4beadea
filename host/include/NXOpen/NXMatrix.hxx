#pragma once

#include "NXOpen/MathTypes.hxx"
#include "NXOpen/NXObject.hxx"

namespace NXOpen {

// An orientation matrix object of a part (arcs and coordinate systems refer to one).
class NXMatrix : public NXObject {
public:
    Matrix3x3 Element() const { return element_; }

    // Host side: made by the part's model.
    explicit NXMatrix(const Matrix3x3& element) : element_(element) {}

private:
    Matrix3x3 element_;
};

}  // namespace NXOpen
