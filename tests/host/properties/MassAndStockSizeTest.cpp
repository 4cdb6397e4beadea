// Densities, materials, mass properties and stock sizes of the stand-in: computed by the kernel
// from the bodies, written as the part attributes the commands read, and saved with the part.
#include <cmath>
#include <string>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/MassPropertiesBuilder.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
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
    const auto attributes = [](NXOpen::Part& part) {
        std::string text;
        for (const char* title : {"Material", "MaterialMissingAssignments"})
            text += (text.empty() ? "" : "; ") +
                    (part.HasUserAttribute(title, NXOpen::BasePart::AttributeTypeString, -1) ? part.GetStringAttribute(title).str()
                                                                                             : std::string("<missing>"));
        return text;
    };
    nxhost::createBlock(part(), Point3d(0, 0, 0), 10, 10, 10);
    EXPECT_EQ(attributes(part()), "<missing>; <missing>");

    nxhost::resetSession();
    NXOpen::Part& fresh = nxhost::testing::openNewModelPart(scratch().file("materials.prt"));
    NXOpen::Body* steel = nxhost::createBlock(fresh, Point3d(0, 0, 0), 100, 50, 20);
    nxhost::assignMaterial(*steel, "Steel", 7850);
    EXPECT_EQ(attributes(fresh), "Steel; FALSE");
    NXOpen::Body* added = nxhost::createBlock(fresh, Point3d(50, 0, 0), 100, 50, 20);
    EXPECT_EQ(attributes(fresh), "Steel; TRUE") << "a new solid has no material";
    nxhost::createSheet(fresh, Point3d(0, 0, 100), 10, 10);
    EXPECT_EQ(attributes(fresh), "Steel; TRUE") << "sheets take no material";
    nxhost::combineBodies(fresh, steel, added, NXOpen::Features::Feature::BooleanTypeUnite);
    EXPECT_EQ(attributes(fresh), "Steel; FALSE") << "the tool without material is consumed";
    NXOpen::Body* copper = nxhost::createBlock(fresh, Point3d(300, 0, 0), 10, 10, 10);
    nxhost::assignMaterial(*copper, "Copper", 8960);
    EXPECT_EQ(attributes(fresh), "Steel, Copper; FALSE");
    {
        nxhost::testing::UfSession uf;
        ASSERT_EQ(UF_OBJ_delete_object(copper->Tag()), 0);
    }
    EXPECT_EQ(attributes(fresh), "Steel; FALSE") << "a deleted body takes its material along";

    // Read back from its file, the part still keeps them true.
    const std::string path = fresh.FullPath().str();
    fresh.Save();
    nxhost::resetSession();
    auto* reopened = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
    ASSERT_NE(reopened, nullptr);
    nxhost::createBlock(*reopened, Point3d(0, 0, 200), 10, 10, 10);
    EXPECT_EQ(attributes(*reopened), "Steel; TRUE");
    EXPECT_NEAR(massOf(*reopened), 0.785 * 1.5 + 1000 * 1e-9 * nxhost::kDefaultDensity, 1e-9)
        << "the steel keeps its density";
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

}  // namespace
