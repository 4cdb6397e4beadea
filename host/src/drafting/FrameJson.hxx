// Feature control frames in the part file and in `nxhost info`.
#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

#include "nxhost/FeatureControlFrames.hxx"

namespace nxhost {

nlohmann::json frameToJson(const DraftingFrame& frame);
// Throws std::runtime_error naming the fault for a field missing, of the wrong type or outside the
// host's tables.
DraftingFrame frameFromJson(const nlohmann::json& data);

// One line for the frame and one for each leader, indented by four spaces.
void describeFrame(std::ostream& out, const DraftingFrame& frame);

}  // namespace nxhost
