// The sample parts of the modelling commands, made in code as the host's own commands make them:
//   touching_blocks.prt   blocks P, Q and R, each touching the other two
//   separate_blocks.prt   blocks A and B, 0.001 apart
//   plate.prt             a 100 x 50 x 20 plate with a bored hole and a rounded corner
//   plate_wcs_turned.prt  the same plate with the WCS turned 90 degrees about Z
//   conics.prt            an arc, an ellipse, a parabola, a hyperbola and a line
//   pocket_plate.prt      a 100 x 80 x 20 plate with a 60 x 40 pocket, 10 deep, milled into its top
#pragma once

#include <string>
#include <vector>

namespace NXOpen {
class Body;
class Part;
}  // namespace NXOpen

namespace zentrik::tools {

// Each adds its sample's objects to the part.
void addTouchingBlocks(NXOpen::Part& part);
void addSeparateBlocks(NXOpen::Part& part);
// The plate: a Ø20 hole bored through at (30, 25) and its vertical edge at (100, 50) rounded with
// radius 10. Returns the plate body.
NXOpen::Body* addPlate(NXOpen::Part& part);
// The pocket plate: the pocket's floor at z = 10 from (20, 20) to (80, 60). Returns the plate body.
NXOpen::Body* addPocketPlate(NXOpen::Part& part);
void turnWcsAboutZ(NXOpen::Part& part);
void addConics(NXOpen::Part& part);

// The sample file names, in the order above.
std::vector<std::string> modelSampleFiles();
// Writes the sample file of that name into the folder; the session's parts are as before.
void writeModelSample(const std::string& folder, const std::string& fileName);
// examples/modelling of the source tree.
std::string modelSamplesFolder();

}  // namespace zentrik::tools
