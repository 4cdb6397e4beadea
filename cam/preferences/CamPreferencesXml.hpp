#pragma once

#include "NXOpen/BlockStyler/Explorer.hxx"

namespace zentrik {

constexpr const char* kCamPreferencesFile = "zentrikCamToolKitsPreferences.xml";

// Writes the CAM preferences file from the explorer: one element per group, one attribute per
// text field. False, with nothing written, when a group holds anything but text fields, or when
// saving fails.
bool saveExplorerToXml(NXOpen::BlockStyler::Explorer* explorer, const char* path);

}  // namespace zentrik
