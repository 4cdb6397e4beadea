#include "ModelSamples.hxx"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "NXOpen/Body.hxx"
#include "NXOpen/Edge.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/WCS.hxx"
#include "nxhost/ModelFactory.hxx"

#ifndef ZENTRIK_MODEL_SAMPLES_DIR
#define ZENTRIK_MODEL_SAMPLES_DIR "examples/modelling"
#endif

namespace zentrik::tools {

namespace {
using NXOpen::Point3d;

void name(NXOpen::Body* body, const char* text) { body->SetName(text); }

NXOpen::Edge& verticalEdgeAt(NXOpen::Body& body, double x, double y) {
    for (NXOpen::Edge* edge : body.GetEdges()) {
        Point3d a, b;
        edge->GetVertices(&a, &b);
        if (a.X == x && b.X == x && a.Y == y && b.Y == y && a.Z != b.Z) return *edge;
    }
    throw std::logic_error("the plate has no vertical edge at the corner to round");
}

struct Sample {
    const char* fileName;
    std::function<void(NXOpen::Part&)> make;
};

const std::vector<Sample>& samples() {
    static const std::vector<Sample> all = {
        {"touching_blocks.prt", addTouchingBlocks},
        {"separate_blocks.prt", addSeparateBlocks},
        {"plate.prt", [](NXOpen::Part& part) { addPlate(part); }},
        {"plate_wcs_turned.prt",
         [](NXOpen::Part& part) {
             addPlate(part);
             turnWcsAboutZ(part);
         }},
        {"conics.prt", addConics},
        {"pocket_plate.prt", [](NXOpen::Part& part) { addPocketPlate(part); }},
    };
    return all;
}
}  // namespace

void addTouchingBlocks(NXOpen::Part& part) {
    name(nxhost::createBlock(part, Point3d(0, 0, 0), 40, 20, 20), "P");
    name(nxhost::createBlock(part, Point3d(40, 0, 0), 40, 20, 20), "Q");
    name(nxhost::createBlock(part, Point3d(0, 20, 0), 80, 20, 20), "R");
}

void addSeparateBlocks(NXOpen::Part& part) {
    name(nxhost::createBlock(part, Point3d(0, 0, 0), 20, 20, 20), "A");
    name(nxhost::createBlock(part, Point3d(20.001, 0, 0), 20, 20, 20), "B");
}

NXOpen::Body* addPlate(NXOpen::Part& part) {
    NXOpen::Body* plate = nxhost::createBlock(part, Point3d(0, 0, 0), 100, 50, 20);
    name(plate, "Plate");
    NXOpen::Body* drill = nxhost::createCylinder(part, Point3d(30, 25, -5), NXOpen::Vector3d(0, 0, 1), 20, 30);
    nxhost::combineBodies(part, plate, drill, NXOpen::Features::Feature::BooleanTypeSubtract);
    nxhost::createEdgeBlend(verticalEdgeAt(*plate, 100, 50), 10);
    return plate;
}

NXOpen::Body* addPocketPlate(NXOpen::Part& part) {
    NXOpen::Body* plate = nxhost::createBlock(part, Point3d(0, 0, 0), 100, 80, 20);
    name(plate, "PocketPlate");
    nxhost::combineBodies(part, plate, nxhost::createBlock(part, Point3d(20, 20, 10), 60, 40, 15),
                          NXOpen::Features::Feature::BooleanTypeSubtract);
    return plate;
}

void turnWcsAboutZ(NXOpen::Part& part) {
    NXOpen::Matrix3x3 turned;
    turned.Xx = 0, turned.Xy = 1, turned.Xz = 0;
    turned.Yx = -1, turned.Yy = 0, turned.Yz = 0;
    part.WCS()->SetOriginAndMatrix(Point3d(0, 0, 0), turned);
}

void addConics(NXOpen::Part& part) {
    const double degree = M_PI / 180.0;
    nxhost::createArc(part, Point3d(0, 0, 0), 10, 30 * degree, 120 * degree);
    nxhost::createEllipse(part, Point3d(40, 0, 0), 12, 6, 0, M_PI);
    nxhost::createParabola(part, Point3d(80, 0, 0), 2, -6, 6);
    nxhost::createHyperbola(part, Point3d(120, 0, 0), 4, 3, -1, 1);
    nxhost::createLine(part, Point3d(0, 40, 0), Point3d(50, 40, 0));
}

std::vector<std::string> modelSampleFiles() {
    std::vector<std::string> files;
    for (const Sample& sample : samples()) files.emplace_back(sample.fileName);
    return files;
}

void writeModelSample(const std::string& folder, const std::string& fileName) {
    const auto& all = samples();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Sample& sample) { return fileName == sample.fileName; });
    if (found == all.end()) throw std::invalid_argument("there is no sample part " + fileName);
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    NXOpen::Part* previousDisplay = parts->Display();
    NXOpen::Part* previousWork = parts->Work();
    NXOpen::Part* part = parts->NewDisplay(folder + "/" + fileName, NXOpen::BasePart::UnitsMillimeters);
    try {
        found->make(*part);
        part->Save();
    } catch (...) {
        parts->Close(part);
        parts->SetDisplay(previousDisplay);
        parts->SetWork(previousWork);
        throw;
    }
    parts->Close(part);
    parts->SetDisplay(previousDisplay);
    parts->SetWork(previousWork);
}

std::string modelSamplesFolder() { return ZENTRIK_MODEL_SAMPLES_DIR; }

}  // namespace zentrik::tools
