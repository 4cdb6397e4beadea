// The shipped standard-part library and standard features are what their generator makes today,
// and the parts are solids of the sizes they name.
#include <array>
#include <filesystem>
#include <string>

#include "HostTest.hxx"
#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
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

TEST_F(HostTest, StandardPartsAreOneSolidOfTheirNamedSize) {
    struct Case {
        const char* file;
        std::array<double, 6> box;
    };
    const Case cases[] = {
        {"Data/data/螺钉/内六角圆柱头螺钉/M6/M6x20.prt", {-5, -5, -20, 5, 5, 6}},
        {"Data/data/螺钉/内六角圆柱头螺钉/M8/M8x25.prt", {-6.5, -6.5, -25, 6.5, 6.5, 8}},
        {"Data/data/定位件/圆柱销/D8/D8x30.prt", {-4, -4, 0, 4, 4, 30}},
        {"Data/data/定位件/定位圈/D100/D100x15.prt", {-50, -50, 0, 50, 50, 15}},
        {"Data/standardFeaturePart/pocket.prt", {-20, -10, -10, 20, 10, 0}},
        {"Data/standardFeaturePart/slot.prt", {-15, -4, -5, 15, 4, 0}},
    };
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    nxhost::testing::UfSession uf;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(zentrik::tools::shippedInstallFolder() + "/" + c.file));
        ASSERT_NE(part, nullptr);
        const std::vector<NXOpen::Body*> bodies = part->Bodies()->ToArray();
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_TRUE(bodies[0]->IsSolidBody());
        double box[6];
        ASSERT_EQ(UF_MODL_ask_bounding_box(bodies[0]->Tag(), box), 0);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], c.box[i], 1e-7) << i;
        parts->Close(part);
    }
}

}  // namespace
