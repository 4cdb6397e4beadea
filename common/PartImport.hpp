// Importing a part file into the session's work part at a point, through the host's part importer
// (made, set, committed and destroyed on every path). Throws what the host throws.
#pragma once

#include <string>

#include "NXOpen/CoordinateSystem.hxx"
#include "NXOpen/MathTypes.hxx"
#include "NXOpen/Part.hxx"

namespace zentrik {

struct PartImportSettings {
    std::string path;
    bool createNamedGroup;
    bool importViews;
    bool importCamObjects;
    int layerOption;  // 0 work layer, 1 original layers
    NXOpen::Point3d point;
};

// Oriented like the WCS of wcsPart.
void importPartAtWcs(NXOpen::Part& wcsPart, const PartImportSettings& settings);
// Oriented like the coordinate system.
void importPartAtCsys(const PartImportSettings& settings, NXOpen::CoordinateSystem* coordinateSystem);

}  // namespace zentrik
