// The kinds of drawing dimension this host makes: subtype code, the name part files and
// `nxhost info` use, and the class.
#pragma once

#include <memory>
#include <string>

#include "NXOpen/Annotations/Dimension.hxx"

namespace nxhost {

struct DimensionKind {
    int subtype;
    const char* name;
    std::unique_ptr<NXOpen::Annotations::Dimension> (*make)(NXOpen::BasePart& owner, const DimensionRecord& record);
};

// Null when this host has no such kind.
const DimensionKind* dimensionKindBySubtype(int subtype);
const DimensionKind* dimensionKindByName(const std::string& name);
// "horizontal, vertical, ..." for messages.
std::string dimensionKindNames();

}  // namespace nxhost
