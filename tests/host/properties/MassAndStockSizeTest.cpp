// Densities, materials, mass properties and stock sizes of the stand-in: computed by the kernel
// from the bodies, written as the part attributes the commands read, and saved with the part.
#include <cmath>
#include <functional>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/MassPropertiesBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/WCS.hxx"
#include "NXOpen/GeometricAnalysis/AnalysisManager.hxx"
#include "NXOpen/GeometricAnalysis/SolidDensity.hxx"
#include "NXOpen/Tooling/StockSizeBuilder.hxx"
#include "TestGeometry.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/Materials.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf_obj.h"

namespace {

using NXOpen::Point3d;
using nxhost::testing::ModelTest;

double massOf(NXOpen::Part& part) {
    NXOpen::MassPropertiesBuilder* builder = part.PropertiesManager()->CreateMassPropertiesBuilder({&part});
    builder->Commit();
    builder->Destroy();
    return part.GetRealAttribute("MassPropMass");
}

std::string stockSize(NXOpen::Part& part, int precision, NXOpen::Tooling::StockSizeBuilder::ReferenceCsysTypes reference) {
    NXOpen::Tooling::StockSizeBuilder* builder = part.ToolingManager()->StockSizeCollection()->CreateStockSizeBuilder(nullptr);
    builder->SetSizePrecision(precision);
    builder->SetReferenceCsysType(reference);
    builder->BodySelection()->Add(part.Bodies()->ToArray());
    builder->Commit();
    builder->Destroy();
    return part.GetStringAttribute("MW_STOCK_SIZE").str();
}

void setDensity(NXOpen::Part& part, double density, NXOpen::GeometricAnalysis::SolidDensity::UnitsType units) {
    NXOpen::GeometricAnalysis::SolidDensity* object = part.AnalysisManager()->CreateSolidDensityObject();
    object->SetDensity(density);
    object->SetUnits(units);
    object->Solids()->Add(part.Bodies()->ToArray());
    try {
        object->Commit();
    } catch (...) {
        object->Destroy();
        throw;
    }
    object->Destroy();
}

// The part's material attributes as "Material; MaterialMissingAssignments", "<missing>" for one it
// does not have.
std::string materialAttributes(NXOpen::Part& part) {
    const auto value = [&](const char* title) {
        return part.HasUserAttribute(title, NXOpen::BasePart::AttributeTypeString, -1) ? part.GetStringAttribute(title).str()
                                                                                       : std::string("<missing>");
    };
    return value("Material") + "; " + value("MaterialMissingAssignments");
}

// Volume times density: a 100 x 50 x 20 block weighs 0.785 kg at 7850 kg/m³ however the density
// is given; without one it weighs with the host's default density; sheets weigh nothing.
TEST_F(ModelTest, MassIsVolumeTimesDensityInEveryUnit) {
    using Units = NXOpen::GeometricAnalysis::SolidDensity;
    struct Case {
        double density;
        Units::UnitsType units;
    };
    nxhost::createBlock(part(), Point3d(0, 0, 0), 100, 50, 20);
    nxhost::createSheet(part(), Point3d(0, 0, 50), 100, 100);
    EXPECT_NEAR(massOf(part()), 100000 * 1e-9 * nxhost::kDefaultDensity, 1e-12);
    for (const Case c : {Case{7850, Units::UnitsTypeKgPerM3}, Case{7.85e-6, Units::UnitsTypeKgPerMm3},
                         Case{7.85, Units::UnitsTypeGPerCm3}, Case{0.283599, Units::UnitsTypeLbPerIn3}}) {
        SCOPED_TRACE(c.units);
        setDensity(part(), c.density, c.units);
        EXPECT_NEAR(massOf(part()), 0.785, 1e-5);
    }
    EXPECT_NEAR(part().GetRealAttribute("MassPropVolume"), 100000, 1e-6);
}

TEST_F(ModelTest, DensitiesThatAreNotPositiveAreRefusedAndChangeNothing) {
    nxhost::createBlock(part(), Point3d(0, 0, 0), 100, 50, 20);
    setDensity(part(), 7850, NXOpen::GeometricAnalysis::SolidDensity::UnitsTypeKgPerM3);
    for (double density : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW(setDensity(part(), density, NXOpen::GeometricAnalysis::SolidDensity::UnitsTypeKgPerM3), NXOpen::NXException);
    }
    EXPECT_NEAR(massOf(part()), 0.785, 1e-9);
}

// A material gives its density and keeps the part's material attributes up to date; a density set
// later replaces the material's for the mass.
TEST_F(ModelTest, MaterialsWriteThePartsMaterialAttributes) {
    NXOpen::Body* steel = nxhost::createBlock(part(), Point3d(0, 0, 0), 100, 50, 20);
    NXOpen::Body* other = nxhost::createBlock(part(), Point3d(200, 0, 0), 10, 10, 10);
    nxhost::assignMaterial(*steel, "Steel", 7850);
    EXPECT_EQ(part().GetStringAttribute("Material").str(), "Steel");
    EXPECT_EQ(part().GetStringAttribute("MaterialMissingAssignments").str(), "TRUE");
    nxhost::assignMaterial(*other, "Copper", 8960);
    EXPECT_EQ(part().GetStringAttribute("Material").str(), "Steel, Copper");
    EXPECT_EQ(part().GetStringAttribute("MaterialMissingAssignments").str(), "FALSE");
    EXPECT_NEAR(massOf(part()), 0.785 + 0.00896, 1e-9);
    EXPECT_THROW(nxhost::assignMaterial(*nxhost::createSheet(part(), Point3d(0, 0, 0), 5, 5), "Steel", 7850), NXOpen::NXException);
    EXPECT_THROW(nxhost::assignMaterial(*steel, "", 7850), NXOpen::NXException);
    EXPECT_THROW(nxhost::assignMaterial(*steel, "Steel", 0), NXOpen::NXException);
}

// Once a part carries its material attributes, every body made, consumed or deleted keeps them
// true: a new solid lacks a material until one is assigned, and a deleted body takes its material
// out of the list. A part whose materials were never looked at gets no such attributes.
TEST_F(ModelTest, TheMaterialAttributesFollowTheBodies) {
    nxhost::createBlock(part(), Point3d(0, 0, 0), 10, 10, 10);
    EXPECT_EQ(materialAttributes(part()), "<missing>; <missing>");

    nxhost::resetSession();
    NXOpen::Part& fresh = nxhost::testing::openNewModelPart(scratch().file("materials.prt"));
    NXOpen::Body* steel = nxhost::createBlock(fresh, Point3d(0, 0, 0), 100, 50, 20);
    nxhost::assignMaterial(*steel, "Steel", 7850);
    EXPECT_EQ(materialAttributes(fresh), "Steel; FALSE");
    NXOpen::Body* added = nxhost::createBlock(fresh, Point3d(50, 0, 0), 100, 50, 20);
    EXPECT_EQ(materialAttributes(fresh), "Steel; TRUE") << "a new solid has no material";
    nxhost::createSheet(fresh, Point3d(0, 0, 100), 10, 10);
    EXPECT_EQ(materialAttributes(fresh), "Steel; TRUE") << "sheets take no material";
    nxhost::combineBodies(fresh, steel, added, NXOpen::Features::Feature::BooleanTypeUnite);
    EXPECT_EQ(materialAttributes(fresh), "Steel; FALSE") << "the tool without material is consumed";
    NXOpen::Body* copper = nxhost::createBlock(fresh, Point3d(300, 0, 0), 10, 10, 10);
    nxhost::assignMaterial(*copper, "Copper", 8960);
    EXPECT_EQ(materialAttributes(fresh), "Steel, Copper; FALSE");
    {
        nxhost::testing::UfSession uf;
        ASSERT_EQ(UF_OBJ_delete_object(copper->Tag()), 0);
    }
    EXPECT_EQ(materialAttributes(fresh), "Steel; FALSE") << "a deleted body takes its material along";

    // Read back from its file, the part still keeps them true.
    const std::string path = fresh.FullPath().str();
    fresh.Save();
    nxhost::resetSession();
    auto* reopened = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
    ASSERT_NE(reopened, nullptr);
    nxhost::createBlock(*reopened, Point3d(0, 0, 200), 10, 10, 10);
    EXPECT_EQ(materialAttributes(*reopened), "Steel; TRUE");
    EXPECT_NEAR(massOf(*reopened), 0.785 * 1.5 + 1000 * 1e-9 * nxhost::kDefaultDensity, 1e-9)
        << "the steel keeps its density";
}

// A part whose materials were looked at keeps its material attributes true when a solid is added,
// though it holds no material record: one saved after the only body with a material was deleted,
// one that carries either attribute alone (written by the user), one whose bodies were only given a
// density.
TEST_F(ModelTest, APartWithoutMaterialRecordsKeepsItsMaterialAttributesTrue) {
    struct Case {
        const char* name;
        std::function<NXOpen::Part&(NXOpen::Part&)> prepare;
    };
    const auto attribute = [](const char* title, const char* value) {
        return [=](NXOpen::Part& part) -> NXOpen::Part& {
            part.SetUserAttribute(title, -1, value, NXOpen::BasePart::UpdateOptionNow);
            return part;
        };
    };
    const Case cases[] = {
        {"saved after its material's body was deleted",
         [](NXOpen::Part& part) -> NXOpen::Part& {
             NXOpen::Body* steel = nxhost::createBlock(part, Point3d(0, 0, 0), 10, 10, 10);
             nxhost::assignMaterial(*steel, "Steel", 7850);
             {
                 nxhost::testing::UfSession uf;
                 EXPECT_EQ(UF_OBJ_delete_object(steel->Tag()), 0);
             }
             EXPECT_EQ(materialAttributes(part), "; FALSE");
             const std::string path = part.FullPath().str();
             part.Save();
             nxhost::resetSession();
             return *dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
         }},
        {"the material list alone", attribute("Material", "Steel")},
        {"the missing assignments alone", attribute("MaterialMissingAssignments", "FALSE")},
        {"a density without attributes",
         [](NXOpen::Part& part) -> NXOpen::Part& {
             nxhost::createBlock(part, Point3d(0, 0, 0), 10, 10, 10);
             setDensity(part, 7850, NXOpen::GeometricAnalysis::SolidDensity::UnitsTypeKgPerM3);
             return part;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nxhost::resetSession();
        NXOpen::Part& part = c.prepare(nxhost::testing::openNewModelPart(scratch().file(std::string(c.name) + ".prt")));
        nxhost::createBlock(part, Point3d(100, 0, 0), 10, 10, 10);
        EXPECT_EQ(materialAttributes(part), "; TRUE");
    }
}

TEST_F(ModelTest, MaterialsAndDensitiesAreSavedWithThePart) {
    nxhost::createBlock(part(), Point3d(0, 0, 0), 10, 10, 10);
    nxhost::assignMaterial(*nxhost::createBlock(part(), Point3d(0, 0, 0), 100, 50, 20), "Steel", 7850);
    const std::string path = part().FullPath().str();
    part().Save();
    nxhost::resetSession();
    auto* reopened = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
    ASSERT_NE(reopened, nullptr);
    EXPECT_NEAR(massOf(*reopened), 0.785 + 1000 * 1e-9 * nxhost::kDefaultDensity, 1e-9);
    EXPECT_NE(nxhost::describePart(*reopened).find("\"Steel\", density 7850 kg/m³"), std::string::npos)
        << nxhost::describePart(*reopened);
}

// The box of the bodies along the reference axes, each length with the precision's decimals.
TEST_F(ModelTest, StockSizeIsTheBoxWithThePrecisionsDecimals) {
    using Builder = NXOpen::Tooling::StockSizeBuilder;
    nxhost::createBlock(part(), Point3d(-5, 2, 1), 100.125, 50, 20);
    struct Case {
        int precision;
        std::string text;
    };
    for (const Case& c : {Case{0, "100 X 50 X 20"}, Case{1, "100.1 X 50.0 X 20.0"}, Case{3, "100.125 X 50.000 X 20.000"}}) {
        EXPECT_EQ(stockSize(part(), c.precision, Builder::ReferenceCsysTypeAbsolute), c.text);
    }
    for (int precision : {-1, Builder::kMaxSizePrecision + 1}) {
        Builder* builder = part().ToolingManager()->StockSizeCollection()->CreateStockSizeBuilder(nullptr);
        EXPECT_THROW(builder->SetSizePrecision(precision), NXOpen::NXException);
        builder->Destroy();
    }
    Builder* empty = part().ToolingManager()->StockSizeCollection()->CreateStockSizeBuilder(nullptr);
    EXPECT_THROW(empty->Commit(), NXOpen::NXException) << "no body selected";
    empty->Destroy();
}

// A 100 × 50 × 20 box turned 30° about Z: along the absolute axes its box is
// 100 cos 30° + 50 sin 30° by 100 sin 30° + 50 cos 30°; along a WCS turned with it, the box itself.
TEST_F(ModelTest, StockSizeOfATurnedBodyIsItsBoxAlongTheReferenceAxes) {
    using Builder = NXOpen::Tooling::StockSizeBuilder;
    const NXOpen::Matrix3x3 turn = nxhost::testing::rotationAboutZ(nxhost::testing::radians(30));
    nxhost::testing::turnedBlock(100, 50, 20, nxhost::testing::radians(30));
    EXPECT_EQ(stockSize(part(), 3, Builder::ReferenceCsysTypeAbsolute), "111.603 X 93.301 X 20.000");
    part().WCS()->SetOriginAndMatrix(Point3d(0, 0, 0), turn);
    EXPECT_EQ(stockSize(part(), 3, Builder::ReferenceCsysTypeWcs), "100.000 X 50.000 X 20.000");
}

}  // namespace
