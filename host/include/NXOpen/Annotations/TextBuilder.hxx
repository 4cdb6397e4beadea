#pragma once

#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"

namespace NXOpen::Annotations {

// The text lines an annotation shows.
class TextBuilder {
public:
    explicit TextBuilder(std::vector<std::string>& lines) : lines_(lines) {}
    TextBuilder(const TextBuilder&) = delete;
    TextBuilder& operator=(const TextBuilder&) = delete;
    void SetText(const std::vector<NXString>& lines);

private:
    std::vector<std::string>& lines_;
};

}  // namespace NXOpen::Annotations
