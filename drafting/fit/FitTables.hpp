// Limits of ISO 286 tolerance zones and fits, looked up in the deviation tables of the install
// folder's configurations/tolerance_fit folder.
#pragma once

#include <string>

namespace zentrik {

// The page of the limits-and-fits dialog, which decides what a symbol is.
enum DMT_TOL_FIT_type_e {
    DMT_TOL_FIT_HOLE_ZONE = 0,   // hole tolerance zone, e.g. H7
    DMT_TOL_FIT_SHAFT_ZONE = 1,  // shaft tolerance zone, e.g. g6
    DMT_TOL_FIT_HOLE_BASIS = 2,  // hole-basis fit, e.g. H7/g6
    DMT_TOL_FIT_SHAFT_BASIS = 3, // shaft-basis fit, e.g. G7/h6
};

// "holeTol" or "shaftTol": the upper and lower deviation in micrometres of a zone at a basic size
// in millimetres; both 0 (after a message where the user must know) when it is not found.
void readDeviationTable(const std::string& tableName, const std::string& symbol, double size, double deviations[2]);

// The upper and lower limit in millimetres of a zone (pages 0, 1) or of a fit (pages 2, 3: the
// largest and the smallest clearance).
void computeFitLimits(int type, double size, const std::string& symbol, double limits[2]);

// The path of a file of the fit tables folder of the install folder named by zentrikToolKits_Dir,
// and of the one below a given install folder.
std::string fitTablePath(const std::string& fileName);
std::string fitTablePathIn(const std::string& installDir, const std::string& fileName);

}  // namespace zentrik
