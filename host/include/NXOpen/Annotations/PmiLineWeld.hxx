#pragma once

#include <vector>

#include "NXOpen/Annotations/Annotation.hxx"

namespace NXOpen {
namespace Annotations {

// What a weld symbol says about its weld. It belongs to its weld and dies with it.
class LineWeldData {
public:
    explicit LineWeldData(const nxhost::AnnotationRecord& record) : record_(record) {}
    LineWeldData(const LineWeldData&) = delete;
    LineWeldData& operator=(const LineWeldData&) = delete;

    // The specification written in the symbol's tail, one entry a line.
    std::vector<NXString> GetTailSpecificationText() const;

private:
    const nxhost::AnnotationRecord& record_;
};

// A weld symbol along a line weld.
class PmiLineWeld : public Annotation {
public:
    ~PmiLineWeld() override;
    LineWeldData* GetWeldData() const { return data_.get(); }

protected:
    PmiLineWeld(int color, const nxhost::AnnotationRecord& record);

private:
    std::unique_ptr<LineWeldData> data_;
};

}  // namespace Annotations
}  // namespace NXOpen
