#include "CamSample.hxx"
#include "NewPartFile.hxx"

#include "NXOpen/CAM/CAMSetup.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/CamSetup.hxx"

#ifndef NXHOST_EXAMPLES_DIR
#define NXHOST_EXAMPLES_DIR "examples"
#endif

namespace nxhost::testing {

void addSampleCamSetup(NXOpen::BasePart& part) {
    NXOpen::CAM::CAMSetup& setup = createCamSetup(part);

    for (const char* tool : {"D52R5", "D16R0.8", "D10", "DR8"}) addCamGroup(setup, "GENERIC_MACHINE", tool);
    addCamGroup(setup, "GEOMETRY", "MCS_MILL");
    addCamGroup(setup, "MCS_MILL", "WORKPIECE");
    for (const char* method : {"MILL_ROUGH", "MILL_SEMI_FINISH", "MILL_FINISH", "DRILL_METHOD"})
        addCamGroup(setup, "METHOD", method);

    for (const char* program : {"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB"}) addCamGroup(setup, "NC_PROGRAM", program);
    addCamOperation(setup, "CavityMilling", "PROGRAM", "CAVITY_MILL", "D52R5", "WORKPIECE", "MILL_ROUGH");
    addCamOperation(setup, "ZLevelMilling", "PROGRAM", "ZLEVEL_PROFILE", "D16R0.8", "WORKPIECE", "MILL_SEMI_FINISH");
    addCamOperation(setup, "FaceMilling", "CAVITY7", "FACE_MILLING", "D10", "WORKPIECE", "MILL_FINISH");
    addCamOperation(setup, "HoleDrilling", "AABB", "DRILLING", "DR8", "WORKPIECE", "DRILL_METHOD");
}

void writeCamSamplePart(const std::string& path) {
    writeNewPart(path, 1, [](NXOpen::Part& part) { addSampleCamSetup(part); });
}

std::string camSamplePath() { return std::string(NXHOST_EXAMPLES_DIR) + "/cam/mould_cam.prt"; }

}  // namespace nxhost::testing
