// The part importer: a part file's bodies, curves and points come in as new objects, scaled, turned
// into the destination orientation and moved to the destination point; refusals change nothing.
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "NXOpen/Body.hxx"
#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/ImportManager.hxx"
#include "NXOpen/Line.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/PartImporter.hxx"
#include "NXOpen/Point.hxx"
#include "NXOpen/WCS.hxx"
#include "NewPartFile.hxx"
#include "TestGeometry.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/model/CurveObject.hxx"
#include "geometry/model/LayerSection.hxx"
#include "geometry/model/ModelSection.hxx"
#include "groups/GroupsSection.hxx"
#include "nxhost/ModelFactory.hxx"
#include "parts/PartFile.hxx"
#include "uf/uf_layer.h"

namespace {

using NXOpen::PartImporter;
using NXOpen::Point3d;
using nxhost::testing::ModelTest;
using nxhost::testing::radians;
using nxhost::testing::rotationAboutZ;

using Box = std::array<double, 6>;  // min x, y, z, max x, y, z

// Flattens the body's exact box to min x, y, z then max x, y, z, the order `Box` uses.
Box boxOf(const nxhost::BodyObject& body) {
    const nxhost::ExactBox box = nxhost::exactBox(body.shape());
    return {box.min.X(), box.min.Y(), box.min.Z(), box.max.X(), box.max.Y(), box.max.Z()};
}

void expectBox(const Box& actual, const Box& expected) {
    // Each of the six values may differ by at most 1e-7.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-7) << "box value " << i;
}

// The mass from the volume properties is the volume, as no density is given.
double volumeOf(const nxhost::BodyObject& body) {
    GProp_GProps props;
    BRepGProp::VolumeProperties(body.shape(), props);
    return props.Mass();
}

class PartImporterTest : public ModelTest {
protected:
    // A 10 x 20 x 30 block from (1, 2, 3), a line from the origin along X and a point at (5, 0, 0).
    std::string writeSource(int units = 1) {
        // Inch and millimetre sources get different file names, so both can be written in the same
        // scratch folder.
        const std::string path = scratch().file(units == 2 ? "source_inch.prt" : "source.prt");
        nxhost::testing::writeNewPart(path, units, [](NXOpen::Part& source) {
            nxhost::createBlock(source, Point3d(1, 2, 3), 10, 20, 30);
            nxhost::createLine(source, Point3d(0, 0, 0), Point3d(10, 0, 0));
            nxhost::createPoint(source, Point3d(5, 0, 0));
        });
        return path;
    }

    // Imports with the work part's WCS orientation, or with a specified coordinate system.
    NXOpen::NXObject* import(const std::string& path, const Point3d& at, double scale = 1.0, bool group = false,
                             NXOpen::CoordinateSystem* csys = nullptr,
                             PartImporter::LayerOptionType layers = PartImporter::LayerOptionTypeWork) {
        // Destroys the importer when the function leaves, also when `Commit` throws as the refusal
        // tests expect.
        struct Destroy {
            void operator()(PartImporter* importer) const { importer->Destroy(); }
        };
        std::unique_ptr<PartImporter, Destroy> importer(part().ImportManager()->CreatePartImporter());
        importer->SetFileName(path);
        importer->SetScale(scale);
        importer->SetCreateNamedGroup(group);
        importer->SetDestinationPoint(at);
        importer->SetLayerOption(layers);
        // Without a coordinate system only the WCS orientation is passed; the destination point
        // alone gives the position.
        if (csys == nullptr) {
            importer->SetDestinationCoordinateSystem(part().WCS()->CoordinateSystem()->Orientation());
        } else {
            // The specification must be switched to specified for the given coordinate system to
            // orient the objects.
            importer->SetDestinationCoordinateSystemSpecification(PartImporter::DestinationCoordinateSystemSpecificationTypeSpecified);
            importer->SetSpecifiedCoordinateSystem(csys);
        }
        return importer->Commit();
    }

    nxhost::ModelSection& model() { return nxhost::modelOf(part()); }

    // An import refused with a message holding `says`, after which the part holds no body, curve or
    // point.
    void expectRefusedAndNothingMade(const std::string& path, const Point3d& at, double scale, const char* says) {
        try {
            import(path, at, scale);
            ADD_FAILURE() << "the import was not refused";
        } catch (const NXOpen::NXException& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
        // These checks assume the work part held no body, curve or point before the refused
        // import.
        EXPECT_TRUE(model().bodies().empty());
        EXPECT_TRUE(model().curves().empty());
        EXPECT_TRUE(model().points().empty());
    }
};

TEST_F(PartImporterTest, ObjectsArePlacedByOrientationThenPoint) {
    const std::string source = writeSource();
    struct Case {
        const char* name;
        double turn;  // WCS about Z, degrees
        Point3d at;
        double scale;
        Box box;
        Point3d lineEnd;
        Point3d point;
    };
    // Worked case three: the source box x 1..11, y 2..22 turned 90° maps (x, y) to (−y, x), giving
    // x −22..−2 and y 1..11; adding (100, 50) gives x 78..98, y 51..61.
    const Case cases[] = {
        {"as the source at the origin", 0, Point3d(0, 0, 0), 1, {1, 2, 3, 11, 22, 33}, Point3d(10, 0, 0), Point3d(5, 0, 0)},
        {"moved to a point", 0, Point3d(100, 50, 0), 1, {101, 52, 3, 111, 72, 33}, Point3d(110, 50, 0), Point3d(105, 50, 0)},
        // Turned 90 degrees about Z: x goes to y, y to -x; then moved.
        {"turned with the WCS, then moved", 90, Point3d(100, 50, 0), 1, {78, 51, 3, 98, 61, 33}, Point3d(100, 60, 0),
         Point3d(100, 55, 0)},
        {"scaled about the source origin", 0, Point3d(0, 0, 0), 2, {2, 4, 6, 22, 44, 66}, Point3d(20, 0, 0), Point3d(10, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The WCS origin (7, 7, 7) is set each time but appears in no expected value: only its
        // orientation is used.
        part().WCS()->SetOriginAndMatrix(Point3d(7, 7, 7), rotationAboutZ(radians(c.turn)));
        // Counts are taken before each import because objects from earlier cases stay in the part.
        const std::size_t bodies = model().bodies().size();
        const std::size_t curves = model().curves().size();
        const std::size_t points = model().points().size();
        import(source, c.at, c.scale);
        ASSERT_EQ(model().bodies().size(), bodies + 1);
        ASSERT_EQ(model().curves().size(), curves + 1);
        ASSERT_EQ(model().points().size(), points + 1);
        const nxhost::BodyObject& body = *model().bodies().back();
        expectBox(boxOf(body), c.box);
        EXPECT_NEAR(volumeOf(body), 6000 * c.scale * c.scale * c.scale, 1e-6);
        const auto* line = dynamic_cast<const nxhost::CurveSource*>(model().curves().back().get());
        ASSERT_NE(line, nullptr);
        // The source line starts at the origin, so its imported start must sit at the destination
        // point.
        const auto& record = std::get<nxhost::LineRecord>(line->record());
        EXPECT_NEAR(record.start[0], c.at.X, 1e-9);
        EXPECT_NEAR(record.start[1], c.at.Y, 1e-9);
        EXPECT_NEAR(record.end[0], c.lineEnd.X, 1e-9);
        EXPECT_NEAR(record.end[1], c.lineEnd.Y, 1e-9);
        const gp_Pnt& point = model().points().back()->coordinates();
        EXPECT_NEAR(point.X(), c.point.X, 1e-9);
        EXPECT_NEAR(point.Y(), c.point.Y, 1e-9);
        EXPECT_NEAR(point.Z(), c.point.Z, 1e-9);
    }
}

TEST_F(PartImporterTest, ASpecifiedCoordinateSystemOrientsAndThePointPlaces) {
    const std::string source = writeSource();
    // X along absolute Y, Y along absolute Z: a source x becomes y, y becomes z, z becomes x.
    NXOpen::Matrix3x3 rows;
    // Worked: the source box x 1..11, y 2..22, z 3..33 becomes x 3..33, y 1..11, z 2..22; adding
    // the point (10, 0, 0) gives x 13..43.
    rows.Xx = 0, rows.Xy = 1, rows.Xz = 0;
    rows.Yx = 0, rows.Yy = 0, rows.Yz = 1;
    rows.Zx = 1, rows.Zy = 0, rows.Zz = 0;
    NXOpen::CartesianCoordinateSystem& csys =
        model().addCoordinateSystem(gp_Pnt(500, 500, 500), nxhost::toValues(rows));  // its origin is not used
    import(source, Point3d(10, 0, 0), 1.0, false, &csys);
    expectBox(boxOf(*model().bodies().back()), {13, 1, 2, 43, 11, 22});
}

TEST_F(PartImporterTest, ANamedGroupGathersTheNewObjectsAndIsSavedWithThePart) {
    const std::string source = writeSource();
    // With a named group the commit result must not be null.
    const NXOpen::NXObject* made = import(source, Point3d(0, 0, 0), 1.0, true);
    ASSERT_NE(made, nullptr);
    const auto& groups = nxhost::groupsOf(part()).groups();
    ASSERT_EQ(groups.size(), 1u);
    // The group takes the name of the source file without its extension.
    EXPECT_EQ(groups[0]->Name().str(), "source");
    EXPECT_EQ(groups[0]->members().size(), 3u) << "the body, the line and the point";

    part().Save();
    // The saved file is read again on its own, so the group must come from the file and not from
    // the session.
    const std::unique_ptr<NXOpen::Part> reread = nxhost::readPartFile(part().FullPath().str());
    const auto& kept = nxhost::groupsOf(*reread).groups();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->Name().str(), "source");
    EXPECT_EQ(kept[0]->members().size(), 3u);
}

// Imported objects keep the names they had in their own part. Layer option 0 puts them on the
// work layer of the part they come into, 1 keeps the layers they had.
TEST_F(PartImporterTest, ObjectsKeepTheirNamesAndGoToTheWorkLayerOrKeepTheirOwn) {
    const std::string path = scratch().file("named.prt");
    nxhost::testing::writeNewPart(path, 1, [](NXOpen::Part& source) {
        NXOpen::Body* body = nxhost::createBlock(source, Point3d(1, 2, 3), 10, 20, 30);
        body->SetName("SCREW");
        body->SetLayer(5);
        NXOpen::Line* line = nxhost::createLine(source, Point3d(0, 0, 0), Point3d(10, 0, 0));
        line->SetName("AXIS");
        line->SetLayer(6);
        NXOpen::Point* point = nxhost::createPoint(source, Point3d(5, 0, 0));
        point->SetName("TIP");
        point->SetLayer(7);
    });
    // Layer 3 is made the work layer of the destination part.
    part().Contents().section<nxhost::LayerSection>().setStatus(3, UF_LAYER_WORK_LAYER);
    struct Case {
        PartImporter::LayerOptionType option;
        std::array<int, 3> layers;  // body, line, point
    };
    // The work option puts all three on layer 3; the original option keeps the source layers 5, 6
    // and 7.
    for (const Case& c : {Case{PartImporter::LayerOptionTypeWork, {3, 3, 3}}, Case{PartImporter::LayerOptionTypeOriginal, {5, 6, 7}}}) {
        SCOPED_TRACE(c.option);
        import(path, Point3d(0, 0, 0), 1.0, false, nullptr, c.option);
        const NXOpen::DisplayableObject* made[] = {model().bodies().back().get(), model().curves().back().get(),
                                                   model().points().back().get()};
        const char* names[] = {"SCREW", "AXIS", "TIP"};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(made[i]->Name().str(), names[i]);
            EXPECT_EQ(made[i]->Layer(), c.layers[i]) << names[i];
        }
    }
    // What the import gave them is saved with the part.
    part().Save();
    const std::unique_ptr<NXOpen::Part> reread = nxhost::readPartFile(part().FullPath().str());
    const auto& bodies = nxhost::modelOf(*reread).bodies();
    // Two imports gave two bodies: the first from the work-layer case on layer 3, the second from
    // the original-layer case on layer 5.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]->Name().str(), "SCREW");
    EXPECT_EQ(bodies[0]->Layer(), 3);
    EXPECT_EQ(bodies[1]->Layer(), 5);
}

TEST_F(PartImporterTest, AnInchPartKeepsItsSizeInAMillimetrePart) {
    const std::string source = writeSource(2);
    import(source, Point3d(0, 0, 0));
    // Inches become millimetres: 1, 2, 3 × 25.4 = 25.4, 50.8, 76.2 and 11, 22, 33 × 25.4 = 279.4,
    // 558.8, 838.2.
    expectBox(boxOf(*model().bodies().back()), {25.4, 50.8, 76.2, 279.4, 558.8, 838.2});
}

TEST_F(PartImporterTest, RefusalsNameTheCauseAndChangeNothing) {
    const std::string source = writeSource();
    const std::string folder = scratch().file("a_folder");
    std::filesystem::create_directories(folder);
    const std::string notAPart = scratch().file("notes.prt");
    nxhost::testing::writeFile(notAPart, "not a part");
    struct Case {
        const char* name;
        std::string path;
        double scale;
        const char* says;
    };
    const Case cases[] = {
        {"a missing file", scratch().file("missing.prt"), 1.0, "file not found"},
        {"a folder", folder, 1.0, "folder"},
        {"a file that is no part", notAPart, 1.0, "not a part file"},
        {"no file at all", "", 1.0, "No part file"},
        {"a scale of zero", source, 0.0, "scale"},
        {"a scale that is no number", source, std::nan(""), "scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedAndNothingMade(c.path, Point3d(0, 0, 0), c.scale, c.says);
        // A refused import must not leave a named group behind either.
        EXPECT_TRUE(nxhost::groupsOf(part()).groups().empty());
    }
}

// Far outside the range the kernel cannot place a body at all; the import is refused on the box of
// what it would bring before the kernel moves anything.
TEST_F(PartImporterTest, APlacementOutsideTheModellingRangeIsRefusedAndChangesNothing) {
    const std::string source = writeSource();
    // An inch part whose point lies at x = 1e307 inches: beyond any range, and beyond what a
    // double holds once turned into millimetres.
    const std::string farPoint = scratch().file("far_point.prt");
    // The file is written by hand because the fixture's part builders cannot place a point at this
    // distance.
    nxhost::testing::writeFile(farPoint, R"({"format": "nxhost-part", "version": 1, "units": "inches", "sections": {"model": {
        "distanceTolerance": 0.01, "wcs": {"origin": [0, 0, 0], "orientation": [1, 0, 0, 0, 1, 0, 0, 0, 1]},
        "workView": {"orientation": [1, 0, 0, 0, 1, 0, 0, 0, 1], "scale": 1, "center": [0, 0, 0]},
        "coordinateSystems": [], "bodies": [], "curves": [], "points": [{"name": "P", "color": 186, "layer": 1,
        "coordinates": [1e+307, 0, 0]}], "expressions": [], "features": []}}})");
    struct Case {
        const char* name;
        std::string path;
        Point3d at;
        double scale;
        const char* says;
    };
    // The third case reaches past the range: the box's far x is 999990 + 11 = 1000001 mm, just
    // beyond 1000000.
    const Case cases[] = {
        {"at 1e300", source, Point3d(1e300, 0, 0), 1.0, "The destination point lies outside the modelling range of ±1000000 mm"},
        {"at 1e20", source, Point3d(0, 1e20, 0), 1.0, "The destination point lies outside the modelling range of ±1000000 mm"},
        {"reaching past the range", source, Point3d(999990, 0, 0), 1.0, "would lie outside the modelling range of ±1000000 mm"},
        {"scaled past the range", source, Point3d(0, 0, 0), 1e300, "would lie outside the modelling range of ±1000000 mm"},
        {"a point far away in an inch part", farPoint, Point3d(0, 0, 0), 1.0, "would lie outside the modelling range of ±1000000 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedAndNothingMade(c.path, c.at, c.scale, c.says);
    }
    // Just inside, the same source comes in.
    import(source, Point3d(999980, 0, 0));
    // At 999980 the box ends at 999980 + 11 = 999991 mm, inside the range, so the same source is
    // accepted.
    expectBox(boxOf(*model().bodies().back()), {999981, 2, 3, 999991, 22, 33});
}

}  // namespace
