// One drawing dimension in the part file. Preference entries are written only where they differ
// from a new dimension's, so a file shows what was changed.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "NXOpen/Annotations/Dimension.hxx"
#include "drafting/DimensionRecord.hxx"

namespace nxhost {

nlohmann::json dimensionToJson(const NXOpen::Annotations::Dimension& dimension);
// Throws std::runtime_error for a field that is missing, unknown or of the wrong type; the values
// are checked by the caller.
DimensionRecord dimensionFromJson(const nlohmann::json& data, std::string& name);

}  // namespace nxhost
