/*
 * Builds the sample manufacturing setup used by tests and by the committed sample file.
 * addSampleCamSetup creates the setup, adds all tool, geometry, method and program groups, and
 * only then adds the operations that name those groups. It finishes by setting the roughing
 * operation's tool-change settings through a builder. writeCamSamplePart wraps this in
 * writeNewPart, so a metric part is saved and closed and the session's parts are left as before.
 */
#include "CamSample.hxx"
#include "NewPartFile.hxx"

#include "NXOpen/CAM/CAMSetup.hxx"
#include "NXOpen/CAM/CavityMilling.hxx"
#include "NXOpen/CAM/CavityMillingBuilder.hxx"
#include "NXOpen/CAM/OperationCollection.hxx"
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

    // Only PROGRAM, CAVITY7 and AABB receive operations below; CAVITY099 and A9 stay empty.
    for (const char* program : {"PROGRAM", "CAVITY7", "CAVITY099", "A9", "AABB"}) addCamGroup(setup, "NC_PROGRAM", program);
    // A dynamic_cast to a reference throws std::bad_cast when the new operation is not a
    // CavityMilling, so the builder below is always made for the right kind.
    auto& cavityMill = dynamic_cast<NXOpen::CAM::CavityMilling&>(
        addCamOperation(setup, "CavityMilling", "PROGRAM", "CAVITY_MILL", "D52R5", "WORKPIECE", "MILL_ROUGH"));
    addCamOperation(setup, "ZLevelMilling", "PROGRAM", "ZLEVEL_PROFILE", "D16R0.8", "WORKPIECE", "MILL_SEMI_FINISH");
    addCamOperation(setup, "VariableZLevelMilling", "PROGRAM", "ZLEVEL_STEEP", "D16R0.8", "WORKPIECE", "MILL_SEMI_FINISH");
    addCamOperation(setup, "SurfaceContour", "PROGRAM", "CONTOUR_AREA", "D10", "WORKPIECE", "MILL_FINISH");
    addCamOperation(setup, "FaceMilling", "CAVITY7", "FACE_MILLING", "D10", "WORKPIECE", "MILL_FINISH");
    addCamOperation(setup, "PlanarMilling", "CAVITY7", "PLANAR_PROFILE", "D10", "WORKPIECE", "MILL_FINISH");
    // A kind whose tool-change settings the toolkit does not edit.
    addCamOperation(setup, "GenericMotionControl", "CAVITY7", "GENERIC_MOTION", "D10", "WORKPIECE", "MILL_FINISH");
    // The drilling operation is the only one using DR8 and DRILL_METHOD, and the only one in AABB.
    addCamOperation(setup, "HoleDrilling", "AABB", "DRILLING", "DR8", "WORKPIECE", "DRILL_METHOD");

    // The roughing tool is called as tool 1 with adjust register 1.
    NXOpen::CAM::CavityMillingBuilder* builder = setup.CAMOperationCollection()->CreateCavityMillingBuilder(&cavityMill);
    builder->ToolChangeSetting()->Number()->SetValue(1);
    builder->ToolChangeSetting()->AdjustRegister()->SetValue(1);
    // Commit writes the tool number and adjust register into the operation; Destroy then frees the
    // builder, which HostTest's open-builder count checks after each test.
    builder->Commit();
    builder->Destroy();
}

void writeCamSamplePart(const std::string& path) {
    // Units 1 makes writeNewPart create a millimetre part.
    writeNewPart(path, 1, [](NXOpen::Part& part) { addSampleCamSetup(part); });
}

// The path is relative to the working directory unless the build defines NXHOST_EXAMPLES_DIR.
std::string camSamplePath() { return std::string(NXHOST_EXAMPLES_DIR) + "/cam/mould_cam.prt"; }

}  // namespace nxhost::testing
