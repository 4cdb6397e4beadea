#pragma once

#include <memory>

#include "NXOpen/DisplayableObject.hxx"

namespace nxhost {
struct DimensionRecord;
}

namespace NXOpen {
class BasePart;

namespace Annotations {
class AppendedText;

// How a dimension shows its tolerance. The values are the host's; 9 and 10 are not types of this
// host. The drafting preference entry mpi[6] holds the same type as the value plus 1.
enum ToleranceType {
    ToleranceTypeNone = 0,
    ToleranceTypeLimitOneLine = 1,       // upper and lower limit of size on one line
    ToleranceTypeLimitTwoLines = 2,      // upper limit above the lower limit
    ToleranceTypeBilateralOneLine = 3,   // value ± one deviation
    ToleranceTypeBilateralTwoLines = 4,  // value with an upper and a lower deviation
    ToleranceTypeUnilateralAbove = 5,    // value with an upper deviation only
    ToleranceTypeUnilateralBelow = 6,    // value with a lower deviation only
    ToleranceTypeBasic = 7,              // value in a box
    ToleranceTypeReference = 8,          // value in parentheses
    ToleranceTypeLimitAndFit = 11,       // ISO limit-and-fit zone: deviation letters and grade
};

// How a limit-and-fit tolerance is shown, in the host's order (a dialog's list of styles follows
// it, member 0 first).
enum FitDisplayStyle {
    FitDisplayStyleSymbol = 0,              // H7
    FitDisplayStyleSymbolAndTolerance = 1,  // H7 (+0.021/0)
    FitDisplayStyleSymbolAndLimits = 2,     // H7 (30.021/30.000)
};

// A drawing dimension. Its kind is its class (DimensionKinds.hxx) and its subtype code.
class Dimension : public DisplayableObject {
public:
    ~Dimension() override;

    // The measured value: a length in part units, an angle in degrees.
    double ComputedSize() const;

    ToleranceType GetToleranceType() const;
    // Throws NXException for a value that is not a tolerance type.
    void SetToleranceType(ToleranceType type);

    // The limit-and-fit fields, shown when the tolerance type is ToleranceTypeLimitAndFit.
    // Deviation letters: A to ZC for holes, a to zc for shafts; grades -1 (IT01) to 18. Each
    // setter throws NXException for a value the host does not know.
    NXString GetLimitFitDeviation() const;
    void SetLimitFitDeviation(const NXString& deviation);
    int GetLimitFitGrade() const;
    void SetLimitFitGrade(int grade);
    FitDisplayStyle GetLimitFitDisplayStyle() const;
    void SetLimitFitDisplayStyle(FitDisplayStyle style);

    // A copy of the dimension's appended text, which the caller deletes; null when the dimension
    // has none (no line before or after it).
    AppendedText* GetAppendedText() const;
    // Replaces the appended text with a copy of the given one; throws NXException for null.
    void SetAppendedText(const AppendedText* text);

    // Host side.
    nxhost::DimensionRecord& Record() { return *record_; }
    const nxhost::DimensionRecord& Record() const { return *record_; }
    BasePart& OwningPart() const { return owner_; }
    // Marks the owning part modified after a change.
    void Changed();

protected:
    Dimension(BasePart& owner, const nxhost::DimensionRecord& record);

private:
    BasePart& owner_;
    std::unique_ptr<nxhost::DimensionRecord> record_;
};

}  // namespace Annotations
}  // namespace NXOpen
