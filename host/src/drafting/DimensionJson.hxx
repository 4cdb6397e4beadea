// One drawing dimension in the part file. Preference entries are written only where they differ
// from a new dimension's, so a file shows what was changed.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "NXOpen/Annotations/Dimension.hxx"
#include "drafting/DimensionRecord.hxx"

namespace nxhost {

// A dimension as read from the file, before the host makes it.
struct StoredDimension {
    std::string name;
    int color = kNewDimensionColor;
    int layer = 1;
    DimensionRecord record;
};

nlohmann::json dimensionToJson(const NXOpen::Annotations::Dimension& dimension);
// Throws std::runtime_error for a field that is missing, unknown or of the wrong type; the values
// are checked by the caller.
StoredDimension dimensionFromJson(const nlohmann::json& data);

}  // namespace nxhost
