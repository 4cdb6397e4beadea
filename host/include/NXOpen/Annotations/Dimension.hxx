#pragma once

#include <memory>
#include <vector>

#include "NXOpen/Annotations/Annotation.hxx"

namespace nxhost {
struct DimensionRecord;
}

namespace NXOpen {
class BasePart;

namespace Annotations {
class AppendedText;

// How a dimension shows its tolerance; the values are the host's. The drafting preference entry
// mpi[6] holds the same type as the value plus 1.
enum ToleranceType {
    ToleranceTypeNone = 0,
    ToleranceTypeLimitOneLine = 1,                // both limits of size on one line, the smaller first
    ToleranceTypeLimitTwoLines = 2,               // both limits on two lines, the larger above
    ToleranceTypeBilateralOneLine = 3,            // value ± one deviation
    ToleranceTypeBilateralTwoLines = 4,           // value with an upper and a lower deviation
    ToleranceTypeUnilateralAbove = 5,             // value with an upper deviation only
    ToleranceTypeUnilateralBelow = 6,             // value with a lower deviation only
    ToleranceTypeBasic = 7,                       // value in a box
    ToleranceTypeReference = 8,                   // value in parentheses
    ToleranceTypeLimitOneLineLargerFirst = 9,     // both limits on one line, the larger first
    ToleranceTypeLimitTwoLinesSmallerAbove = 10,  // both limits on two lines, the smaller above
    ToleranceTypeLimitAndFit = 11,                // ISO limit-and-fit zone: deviation letters and grade
};

// How a limit-and-fit tolerance is shown, in the host's order (a dialog's list of styles follows
// it, member 0 first).
enum FitDisplayStyle {
    FitDisplayStyleSymbol = 0,              // H7
    FitDisplayStyleSymbolAndTolerance = 1,  // H7 (+0.021/0)
    FitDisplayStyleSymbolAndLimits = 2,     // H7 (30.021/30.000)
};

// A dimension: on a drawing (DimensionKinds.hxx, with its subtype code) or a PMI dimension of the
// model (PmiDimensionKinds.hxx). Its kind is its class.
class Dimension : public Annotation {
public:
    ~Dimension() override;

    // The measured value: a length in part units, an angle in degrees.
    double ComputedSize() const;

    Annotations::ToleranceType GetToleranceType() const;
    Annotations::ToleranceType ToleranceType() const { return GetToleranceType(); }
    // Throws NXException for a value that is not a tolerance type.
    void SetToleranceType(Annotations::ToleranceType type);
    // The deviations in millimetres (drafting preferences mpr[24] and mpr[25]): the upper one, and
    // the lower one with its sign.
    double UpperMetricToleranceValue() const;
    double LowerMetricToleranceValue() const;

    // The limit-and-fit fields, shown when the tolerance type is ToleranceTypeLimitAndFit.
    // Deviation letters: A to ZC for holes, a to zc for shafts; grades -1 (IT01) to 18. Each
    // setter throws NXException for a value the host does not know.
    NXString GetLimitFitDeviation() const;
    NXString LimitFitDeviation() const { return GetLimitFitDeviation(); }
    void SetLimitFitDeviation(const NXString& deviation);
    int GetLimitFitGrade() const;
    int LimitFitGrade() const { return GetLimitFitGrade(); }
    void SetLimitFitGrade(int grade);
    FitDisplayStyle GetLimitFitDisplayStyle() const;
    void SetLimitFitDisplayStyle(FitDisplayStyle style);

    // The text the dimension shows for its value, and its dual (second unit) text, one entry a
    // line. "<$s>" in a text stands for the degree sign of an angle.
    void GetDimensionText(std::vector<NXString>& mainTextLines, std::vector<NXString>& dualTextLines) const;

    // A copy of the dimension's appended text, which the caller deletes; null when the dimension
    // has none (no line before, after, above or below it).
    AppendedText* GetAppendedText() const override;
    // Replaces the appended text with a copy of the given one; throws NXException for null.
    void SetAppendedText(const AppendedText* text);

    // Host side.
    nxhost::DimensionRecord& Record() { return *record_; }
    const nxhost::DimensionRecord& Record() const { return *record_; }
    BasePart& OwningPart() const { return owner_; }
    // Marks the owning part modified after a change.
    void Changed();

protected:
    // A drawing dimension.
    Dimension(BasePart& owner, const nxhost::DimensionRecord& record);
    // A PMI dimension: its dimension values, and its kind as a PMI display instance.
    Dimension(BasePart& owner, const nxhost::DimensionRecord& record, const nxhost::AnnotationRecord& annotation);

private:
    BasePart& owner_;
    std::unique_ptr<nxhost::DimensionRecord> record_;
};

}  // namespace Annotations
}  // namespace NXOpen
