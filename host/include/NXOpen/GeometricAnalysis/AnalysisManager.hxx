#pragma once

namespace NXOpen {
class BasePart;

namespace GeometricAnalysis {

class SolidDensity;

// The analysis objects of a part.
class AnalysisManager {
public:
    // A new density object of the part; the caller destroys it.
    SolidDensity* CreateSolidDensityObject();

    // Host side: each part has one.
    explicit AnalysisManager(BasePart& part) : part_(part) {}
    AnalysisManager(const AnalysisManager&) = delete;
    AnalysisManager& operator=(const AnalysisManager&) = delete;

private:
    BasePart& part_;
};

}  // namespace GeometricAnalysis
}  // namespace NXOpen
