// Feature control frames in the part file and in `nxhost info`.
#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "nxhost/FeatureControlFrames.hxx"

namespace nxhost {

nlohmann::json frameToJson(const DraftingFrame& frame);
// Throws std::runtime_error naming the fault for a field missing, of the wrong type or outside the
// host's tables.
DraftingFrame frameFromJson(const nlohmann::json& data);

// The values alone, as a PMI frame keeps them beside its characteristic and text.
nlohmann::json frameValuesToJson(const FrameValues& values);
FrameValues frameValuesFromJson(const nlohmann::json& data);

// One line for the frame, then one for its plane and its associated objects when it has them and
// one for each leader, the first indented by `indent` blanks and the others two more. `sheet` names
// the drawing sheet a drawing frame stands on; empty when it has none of its own.
void describeFrame(std::ostream& out, const DraftingFrame& frame, int indent = 4, const std::string& sheet = {});

}  // namespace nxhost
