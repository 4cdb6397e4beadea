// The shipped standard-part library and standard features are what their generator makes today,
// and the parts are named solids of the sizes they name, by box and by volume.
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "HostTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/MassPropertiesBuilder.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "StandardParts.hxx"
#include "TestGeometry.hxx"
#include "uf/uf_modl.h"

namespace {

using nxhost::testing::HostTest;
using nxhost::testing::readFile;

TEST_F(HostTest, ShippedStandardPartsAreWhatTheGeneratorMakes) {
    nxhost::testing::ScratchDir scratch;
    for (const std::string& file : zentrik::tools::standardPartFiles()) {
        SCOPED_TRACE(file);
        std::filesystem::create_directories(std::filesystem::path(scratch.file(file)).parent_path());
        zentrik::tools::writeStandardPartFile(scratch.path(), file);
        const std::string committed = readFile(zentrik::tools::shippedInstallFolder() + "/" + file);
        EXPECT_FALSE(committed.empty());
        EXPECT_EQ(readFile(scratch.file(file)), committed) << "run make_standard_parts to write install/Data again";
    }
}

// ISO 4762: head Ø dk × k on top of z = 0, shank Ø d down to -length, less the hexagon socket
// (across flats s, depth t) sunk into the head.
double capScrewVolume(double d, double dk, double k, double s, double t, double length) {
    const double hexagon = std::sqrt(3.0) / 2.0 * s * s;
    return M_PI * dk * dk / 4.0 * k + M_PI * d * d / 4.0 * length - hexagon * t;
}

double cylinderVolume(double diameter, double height) { return M_PI * diameter * diameter / 4.0 * height; }

double volumeOf(NXOpen::Part& part) {
    NXOpen::MassPropertiesBuilder* builder = part.PropertiesManager()->CreateMassPropertiesBuilder({&part});
    builder->Commit();
    builder->Destroy();
    return part.GetRealAttribute("MassPropVolume");
}

// Every shipped part is one named solid with the box and the volume of the size it names: a screw
// without its socket, or a ring without its bore, has the right box and the wrong volume.
TEST_F(HostTest, StandardPartsAreOneSolidOfTheirNamedSize) {
    struct Case {
        std::string file;
        const char* name;
        std::array<double, 6> box;
        double volume;
    };
    const std::string screws = "Data/data/螺钉/内六角圆柱头螺钉/";
    const Case cases[] = {
        {screws + "M6/M6x16.prt", "SCREW", {-5, -5, -16, 5, 5, 6}, capScrewVolume(6, 10, 6, 5, 3, 16)},
        {screws + "M6/M6x20.prt", "SCREW", {-5, -5, -20, 5, 5, 6}, capScrewVolume(6, 10, 6, 5, 3, 20)},
        {screws + "M8/M8x20.prt", "SCREW", {-6.5, -6.5, -20, 6.5, 6.5, 8}, capScrewVolume(8, 13, 8, 6, 4, 20)},
        {screws + "M8/M8x25.prt", "SCREW", {-6.5, -6.5, -25, 6.5, 6.5, 8}, capScrewVolume(8, 13, 8, 6, 4, 25)},
        {"Data/data/定位件/圆柱销/D6/D6x20.prt", "PIN", {-3, -3, 0, 3, 3, 20}, cylinderVolume(6, 20)},
        {"Data/data/定位件/圆柱销/D8/D8x30.prt", "PIN", {-4, -4, 0, 4, 4, 30}, cylinderVolume(8, 30)},
        {"Data/data/定位件/定位圈/D100/D100x15.prt", "RING", {-50, -50, 0, 50, 50, 15},
         cylinderVolume(100, 15) - cylinderVolume(36, 15)},
        {"Data/standardFeaturePart/pocket.prt", "POCKET", {-20, -10, -10, 20, 10, 0}, 40.0 * 20 * 10},
        {"Data/standardFeaturePart/boss.prt", "BOSS", {-10, -10, 0, 10, 10, 10}, cylinderVolume(20, 10)},
        // A 22 mm block with a half Ø8 cylinder beyond each end.
        {"Data/standardFeaturePart/slot.prt", "SLOT", {-15, -4, -5, 15, 4, 0}, 22.0 * 8 * 5 + cylinderVolume(8, 5)},
    };
    std::set<std::string> checked;
    for (const Case& c : cases) checked.insert(c.file);
    for (const std::string& file : zentrik::tools::standardPartFiles()) {
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".prt") == 0) {
            EXPECT_EQ(checked.count(file), 1u) << file << " is shipped but not checked here";
        }
    }

    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    nxhost::testing::UfSession uf;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(zentrik::tools::shippedInstallFolder() + "/" + c.file));
        ASSERT_NE(part, nullptr);
        const std::vector<NXOpen::Body*> bodies = part->Bodies()->ToArray();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_TRUE(bodies[0]->IsSolidBody());
        EXPECT_EQ(bodies[0]->Name().str(), c.name);
        double box[6];
        ASSERT_EQ(UF_MODL_ask_bounding_box(bodies[0]->Tag(), box), 0);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], c.box[i], 1e-7) << i;
        EXPECT_NEAR(volumeOf(*part), c.volume, 1e-6 * c.volume);
        parts->Close(part);
    }
}

}  // namespace
