// The sample manufacturing setup: a mould part with a few tools, geometry and method groups and
// program groups whose names show the numbering rules (PROGRAM, CAVITY7, CAVITY099, A9, AABB).
// PROGRAM, CAVITY7 and AABB hold operations of several kinds, one of them (GENERIC_MOTION) a kind
// without tool-change builder; CAVITY_MILL calls tool 1 with adjust register 1.
// examples/cam/mould_cam.prt holds it; make_cam_sample writes that file again.
#pragma once

#include <string>

namespace NXOpen {
class BasePart;
}

namespace nxhost::testing {

// Gives the part the sample setup; the part must have none.
void addSampleCamSetup(NXOpen::BasePart& part);
// Writes a metric part file holding only the sample setup; the session's parts are as before.
void writeCamSamplePart(const std::string& path);
// The committed sample of the source tree.
std::string camSamplePath();

}  // namespace nxhost::testing
