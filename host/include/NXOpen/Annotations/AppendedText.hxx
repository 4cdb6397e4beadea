#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen {
namespace Annotations {

// Lines written before, after, above and below an annotation's own text (a dimension's value). A
// value object: the host hands out copies (AnnotationManager::NewAppendedText,
// Annotation::GetAppendedText) that the caller deletes, and Dimension::SetAppendedText copies the
// lines back.
class AppendedText {
public:
    AppendedText() = default;

    std::vector<NXString> GetBeforeText() const { return before_; }
    void SetBeforeText(const std::vector<NXString>& lines) { before_ = lines; }
    std::vector<NXString> GetAfterText() const { return after_; }
    void SetAfterText(const std::vector<NXString>& lines) { after_ = lines; }
    std::vector<NXString> GetAboveText() const { return above_; }
    void SetAboveText(const std::vector<NXString>& lines) { above_ = lines; }
    std::vector<NXString> GetBelowText() const { return below_; }
    void SetBelowText(const std::vector<NXString>& lines) { below_ = lines; }

private:
    std::vector<NXString> before_;
    std::vector<NXString> after_;
    std::vector<NXString> above_;
    std::vector<NXString> below_;
};

}  // namespace Annotations
}  // namespace NXOpen
