// Makes a cylinder feature on an axis from its diameter and height expressions, with the boolean of
// its boolean option.
#pragma once

#include <memory>
#include <vector>

#include "NXOpen/Builder.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/GeometricUtilities/BooleanOperation.hxx"

namespace nxhost {
class ModelSection;
}

namespace NXOpen {
class Axis;

namespace Features {

class CylinderBuilder : public Builder {
public:
    GeometricUtilities::BooleanOperation* BooleanOption() { return &boolean_; }
    void SetAxis(NXOpen::Axis* axis) { axis_ = axis; }
    NXOpen::Axis* Axis() const { return axis_; }
    // Their right-hand sides (a number or an expression's name) become the feature's expressions.
    Expression* Diameter() { return diameter_.get(); }
    Expression* Height() { return height_.get(); }

    // Makes the cylinder from the axis's origin along its direction and applies the boolean. The
    // kernel works first, so a refusal (NXException: no axis, a size that is not positive, a
    // missing or wrong target, a boolean that leaves nothing) changes nothing.
    NXObject* Commit() override;
    // Checks the axis, the sizes and the modelling range as Commit does before it makes anything:
    // true when Commit can make the cylinder, else it throws the NXException Commit would throw. It
    // makes nothing, so a command can try a cylinder before it makes the objects it is built from.
    bool Validate() override;
    std::vector<NXObject*> GetCommittedObjects() const override;

    // Host side: made by the part's feature collection.
    CylinderBuilder(tag_t part, nxhost::ModelSection& model);

private:
    tag_t part_;
    GeometricUtilities::BooleanOperation boolean_;
    NXOpen::Axis* axis_ = nullptr;
    std::unique_ptr<Expression> diameter_;
    std::unique_ptr<Expression> height_;
    tag_t committed_ = NULL_TAG;
};

}  // namespace Features
}  // namespace NXOpen
