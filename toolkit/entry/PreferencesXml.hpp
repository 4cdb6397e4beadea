#pragma once

#include "NXOpen/BlockStyler/Explorer.hxx"

namespace zentrik {

constexpr const char* kToolkitPreferencesFile = "zentrikToolKitsPreferences.xml";

// Writes the toolkit's preferences file from the explorer: text fields give their value, buttons
// their label, folder browsers their path; other members are left out. True when saved.
bool saveExplorerToXml(NXOpen::BlockStyler::Explorer* explorer, const char* path);

}  // namespace zentrik
