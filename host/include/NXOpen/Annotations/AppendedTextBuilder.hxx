#pragma once

#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen {
namespace Annotations {

// The appended-text lines of an editor builder; it starts with the dimension's current lines.
class AppendedTextBuilder {
public:
    AppendedTextBuilder() = default;
    AppendedTextBuilder(const AppendedTextBuilder&) = delete;
    AppendedTextBuilder& operator=(const AppendedTextBuilder&) = delete;

    std::vector<NXString> GetBefore() const { return before_; }
    void SetBefore(const std::vector<NXString>& lines) { before_ = lines; }
    std::vector<NXString> GetAfter() const { return after_; }
    void SetAfter(const std::vector<NXString>& lines) { after_ = lines; }

private:
    std::vector<NXString> before_;
    std::vector<NXString> after_;
};

}  // namespace Annotations
}  // namespace NXOpen
