/*
 * Builds the assembly the tests work on and offers helpers to read back what a command did. SetUp
 * writes gear.prt (a block), an empty sub/plate.prt, then top.prt, which has its own block and
 * holds both as components. It then resets the session, so a test starts with only the files on
 * disk and must call openAssembly first. snapshot records a folder's files by relative path and
 * content. openPart finds an already loaded part, and volumeOf and boxOf measure a part's solids.
 */
#include "AssemblyCommandTest.hxx"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "NXOpen/Assemblies/ComponentAssembly.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/MassPropertiesBuilder.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NewPartFile.hxx"
#include "TempInstall.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_modl.h"

namespace zentrik::testing {

void AssemblyCommandTest::SetUp() {
    ToolkitTest::SetUp();
    nxhost::testing::writeNewPart(inFolder("gear.prt"), 1, [](NXOpen::Part& part) {
        nxhost::createBlock(part, NXOpen::Point3d(0, 0, 0), 100, 50, 20);
    });
    // writeNewPart below needs the sub folder to exist first.
    std::filesystem::create_directories(inFolder("sub"));
    nxhost::testing::writeNewPart(inFolder("sub/plate.prt"), 1, [](NXOpen::Part&) {});
    // Both paths are captured by reference in the top.prt writer below.
    const std::string gear = inFolder("gear.prt");
    const std::string plate = inFolder("sub/plate.prt");
    nxhost::testing::writeNewPart(inFolder("top.prt"), 1, [&](NXOpen::Part& top) {
        nxhost::createBlock(top, NXOpen::Point3d(300, 0, 0), 40, 30, 10);
        NXOpen::PartLoadStatus* status = nullptr;
        top.ComponentAssembly()->AddComponent(gear, "Entire Part", "gear", NXOpen::Point3d(0, 0, 0), NXOpen::Matrix3x3(), -1,
                                              &status, false);
        // Each AddComponent hands back a new load status, which is deleted at once so the pointer
        // can be reused for the plate.
        delete status;
        // The plate lies off the identity: moved and turned a quarter about Z.
        top.ComponentAssembly()->AddComponent(plate, "Entire Part", "plate", NXOpen::Point3d(200, 0, 0),
                                              nxhost::testing::rotationAboutZ(nxhost::testing::radians(90)), -1, &status, false);
        delete status;
    });
    // Only the files stay: each test opens what it needs.
    nxhost::resetSession();
}

void AssemblyCommandTest::openAssembly() {
    NXOpen::PartLoadStatus* status = nullptr;
    NXOpen::Session::GetSession()->Parts()->OpenDisplay(inFolder("top.prt"), &status);
    delete status;
}

std::map<std::string, std::string> AssemblyCommandTest::snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::path(entry.path()).lexically_relative(folder).string()] =
                nxhost::testing::readFile(entry.path().string());
    return files;
}

NXOpen::Part* AssemblyCommandTest::openPart(const std::string& path) {
    auto* part = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->FindObject(path));
    // A missing part fails the test but does not stop it, so callers still get nullptr back.
    EXPECT_NE(part, nullptr) << path << " is not open";
    return part;
}

}  // namespace zentrik::testing

namespace zentrik::testing {

double AssemblyCommandTest::volumeOf(NXOpen::Part& part) {
    NXOpen::MassPropertiesBuilder* builder = part.PropertiesManager()->CreateMassPropertiesBuilder({&part});
    builder->Commit();
    builder->Destroy();
    // The volume is read from the part attribute only after the builder has been committed and
    // destroyed.
    return part.GetRealAttribute("MassPropVolume");
}

std::string AssemblyCommandTest::boxOf(NXOpen::Part& part) {
    std::vector<NXOpen::Body*> bodies = part.Bodies()->ToArray();
    if (bodies.empty()) return "none";
    nxhost::testing::UfSession uf;
    // Entries 0 to 2 hold the minimum corner and 3 to 5 the maximum; the ±1e300 seeds are replaced
    // by the first body's box.
    double all[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (NXOpen::Body* body : bodies) {
        double box[6];
        EXPECT_EQ(UF_MODL_ask_bounding_box(body->Tag(), box), 0);
        for (int i = 0; i < 3; ++i) {
            all[i] = std::min(all[i], box[i]);
            all[i + 3] = std::max(all[i + 3], box[i + 3]);
        }
    }
    std::string text;
    for (double value : all) {
        char number[32];
        // The +0.0 turns a rounded -0 into 0, so -1e-9 prints "0" and not "-0".
        std::snprintf(number, sizeof number, "%g", std::round(value * 1e6) / 1e6 + 0.0);
        text += (text.empty() ? "" : " ") + std::string(number);
    }
    return text;
}

}  // namespace zentrik::testing
