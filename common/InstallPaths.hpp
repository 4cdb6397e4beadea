// Paths below the install folder named by zentrikToolKits_Dir.
#pragma once

#include <string>

#include "NXOpen/NXString.hxx"

namespace zentrik {

// The one separator every built path uses.
constexpr char kPathSeparator = '/';
constexpr const char* kInstallDirVariable = "zentrikToolKits_Dir";

// The install folder's "configurations" and "Data" subfolders. The entries have checked that the
// variable is set before any command runs.
NXOpen::NXString getConfigurationsDir();
NXOpen::NXString getDataDir();

// output = folder + separator + fileName; false, output untouched, when folder or fileName is null.
bool joinPath(const char* folder, const char* fileName, std::string& output);

}  // namespace zentrik
