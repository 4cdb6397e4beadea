#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen {
namespace Annotations {

// Lines written before and after a dimension's value. A value object: the host hands out copies
// (AnnotationManager::NewAppendedText, Dimension::GetAppendedText) that the caller deletes, and
// Dimension::SetAppendedText copies the lines back.
class AppendedText {
public:
    AppendedText() = default;

    std::vector<NXString> GetBeforeText() const { return before_; }
    void SetBeforeText(const std::vector<NXString>& lines) { before_ = lines; }
    std::vector<NXString> GetAfterText() const { return after_; }
    void SetAfterText(const std::vector<NXString>& lines) { after_ = lines; }

private:
    std::vector<NXString> before_;
    std::vector<NXString> after_;
};

}  // namespace Annotations
}  // namespace NXOpen
