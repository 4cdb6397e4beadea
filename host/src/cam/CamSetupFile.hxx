// The "cam" section of a part file (format in CamSetupSection.hxx).
#pragma once

#include <nlohmann/json.hpp>

#include "cam/CamModel.hxx"

namespace nxhost {

nlohmann::json writeCamSetup(const CamModel& model);
// Fills a new setup (its roots only). Throws std::runtime_error naming what it cannot read.
void readCamSetup(CamModel& model, const nlohmann::json& data);

}  // namespace nxhost
