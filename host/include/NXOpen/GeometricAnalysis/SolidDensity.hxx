// Assigns one density to the solids of its list when committed: the density the host's mass
// calculations use for those bodies from then on, replacing what their material gave them.
#pragma once

#include "NXOpen/Builder.hxx"
#include "NXOpen/SelectBodyList.hxx"

namespace NXOpen {
class BasePart;

namespace GeometricAnalysis {

class SolidDensity : public Builder {
public:
    // Units of the density value, as the host numbers them.
    enum UnitsType : int {
        UnitsTypeLbPerIn3 = 0,  // pounds per cubic inch
        UnitsTypeLbPerFt3 = 1,  // pounds per cubic foot
        UnitsTypeGPerCm3 = 2,   // grams per cubic centimetre
        UnitsTypeKgPerM3 = 3,   // kilograms per cubic metre
        UnitsTypeKgPerMm3 = 4,  // kilograms per cubic millimetre
    };

    void SetDensity(double density) { density_ = density; }
    double Density() const { return density_; }
    // Throws NXException for a code that is not a units type of this host.
    void SetUnits(UnitsType units);
    SelectBodyList* Solids() { return &solids_; }

    // Gives every body of the list the density; returns null. Throws NXException when the density
    // is not a positive finite number or the list holds a body of another part; nothing changes then.
    NXObject* Commit() override;

    // Host side: made by the part's analysis manager.
    explicit SolidDensity(BasePart& part) : part_(part) {}

private:
    BasePart& part_;
    double density_ = 0.0;
    UnitsType units_ = UnitsTypeKgPerMm3;
    SelectBodyList solids_;
};

}  // namespace GeometricAnalysis
}  // namespace NXOpen
