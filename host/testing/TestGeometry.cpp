/*
 * Helpers for geometry tests that act on the session's work part. Creation helpers look up
 * workPart and delegate to the host's model factory. The box queries open a UfSession so the
 * procedural bounding-box calls run inside UF_initialize/UF_terminate. ModelTest chains the base
 * fixture's set-up and then opens a new part in its own scratch folder.
 */
#include "TestGeometry.hxx"

#include <algorithm>
#include <stdexcept>

#include "NXOpen/Body.hxx"
#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/Session.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/ModelFactory.hxx"
#include "uf/uf.h"
#include "uf/uf_modl.h"

namespace nxhost::testing {

// Rows are the turned X, Y and Z axes. At 90 degrees X becomes (0, 1, 0) and Y becomes (-1, 0, 0).
NXOpen::Matrix3x3 rotationAboutZ(double angle) {
    NXOpen::Matrix3x3 m;
    m.Xx = std::cos(angle), m.Xy = std::sin(angle), m.Xz = 0.0;
    m.Yx = -std::sin(angle), m.Yy = std::cos(angle), m.Yz = 0.0;
    m.Zx = 0.0, m.Zy = 0.0, m.Zz = 1.0;
    return m;
}

NXOpen::Part& workPart() {
    NXOpen::Part* work = NXOpen::Session::GetSession()->Parts()->Work();
    if (work == nullptr) throw std::logic_error("the test has no work part");
    return *work;
}

std::vector<std::array<double, 6>> workPartBodyBoxes() {
    std::vector<std::array<double, 6>> boxes;
    // Held for the loop so that UF_MODL_ask_bounding_box runs while UF_initialize is active; any
    // nonzero status throws.
    UfSession uf;
    for (NXOpen::Body* body : workPart().Bodies()->ToArray()) {
        std::array<double, 6> box{};
        if (UF_MODL_ask_bounding_box(body->Tag(), box.data()) != 0) throw std::logic_error("a body has no bounding box");
        boxes.push_back(box);
    }
    return boxes;
}

std::array<double, 6> boxAround(const std::vector<NXOpen::NXObject*>& objects) {
    // Starts inverted so the first box replaces every bound. With no objects, the inverted box is
    // returned unchanged, min above max.
    std::array<double, 6> around{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    UfSession uf;
    for (NXOpen::NXObject* object : objects) {
        double box[6] = {};
        if (UF_MODL_ask_bounding_box(object->Tag(), box) != 0) throw std::logic_error("an object has no bounding box");
        for (int i = 0; i < 3; ++i) {
            around[i] = std::min(around[i], box[i]);
            around[3 + i] = std::max(around[3 + i], box[3 + i]);
        }
    }
    return around;
}

// The file is created on disk before Open reads it back, and SetDisplay then makes the opened part
// the displayed one.
NXOpen::Part& openNewModelPart(const std::string& path, int units) {
    createEmptyPartFile(path, units);
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(path));
    parts->SetDisplay(part);
    return *part;
}

NXOpen::Body* block(const NXOpen::Point3d& corner, double length, double width, double height) {
    return createBlock(workPart(), corner, length, width, height);
}

NXOpen::Body* turnedBlock(double length, double width, double height, double angle) {
    const NXOpen::Matrix3x3 turn = rotationAboutZ(angle);
    // Applies the rotation to a point in the XY plane: at 90 degrees, (length, 0) maps to (0,
    // length).
    auto turned = [&](double x, double y) {
        return NXOpen::Point3d(turn.Xx * x + turn.Yx * y, turn.Xy * x + turn.Yy * y, 0.0);
    };
    return createPrism(workPart(), {turned(0, 0), turned(length, 0), turned(length, width), turned(0, width)},
                       NXOpen::Vector3d(0, 0, height));
}

NXOpen::Body* cylinder(const NXOpen::Point3d& baseCenter, const NXOpen::Vector3d& axis, double diameter, double height) {
    return createCylinder(workPart(), baseCenter, axis, diameter, height);
}

NXOpen::Arc* arc(const NXOpen::Point3d& center, double radius, double startAngle, double endAngle,
                 const NXOpen::Matrix3x3& orientation) {
    return createArc(workPart(), center, radius, startAngle, endAngle, orientation);
}

UfSession::UfSession() {
    if (UF_initialize() != 0) throw std::runtime_error("UF_initialize failed");
}

// Runs only after a successful constructor, because a throwing constructor never reaches the
// destructor, so each terminate pairs with a successful initialize.
UfSession::~UfSession() { UF_terminate(); }

// The base fixture's set-up runs before the part is opened. scratch_ already exists because
// members are constructed with the fixture.
void ModelTest::SetUp() {
    HostTest::SetUp();
    part_ = &openNewModelPart(scratch_.file("model.prt"));
}

}  // namespace nxhost::testing
