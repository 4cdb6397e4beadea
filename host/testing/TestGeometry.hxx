// Test parts in code: geometry in the work part, made as the host's own commands make it, and a
// fixture whose tests start with a new, empty part as work and display part.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "HostTest.hxx"
#include "NXOpen/MathTypes.hxx"
#include "NXOpen/Part.hxx"

namespace NXOpen {
class Arc;
class Body;
}  // namespace NXOpen

namespace nxhost::testing {

constexpr double radians(double degrees) { return degrees * M_PI / 180.0; }
// The orientation turned by the angle (radians) about the absolute Z axis.
NXOpen::Matrix3x3 rotationAboutZ(double angle);

// The session's work part; throws std::logic_error when there is none.
NXOpen::Part& workPart();
// The exact bounding box (min x, y, z, max x, y, z) of each body of the work part, in body order.
std::vector<std::array<double, 6>> workPartBodyBoxes();
// The exact box (min x, y, z, max x, y, z) around all the objects (bodies, faces, curves ...).
std::array<double, 6> boxAround(const std::vector<NXOpen::NXObject*>& objects);
// Creates an empty part file at the path and opens it as the work and display part.
NXOpen::Part& openNewModelPart(const std::string& path, int units = 1);

// A block feature from the corner along the absolute axes.
NXOpen::Body* block(const NXOpen::Point3d& corner, double length, double width, double height);
// A block from the origin turned by the angle (radians) about the absolute Z axis, made as a prism.
NXOpen::Body* turnedBlock(double length, double width, double height, double angle);
// A cylinder feature from the centre of its base along the axis.
NXOpen::Body* cylinder(const NXOpen::Point3d& baseCenter, const NXOpen::Vector3d& axis, double diameter, double height);
// An arc curve; angles in radians about the orientation's Z axis.
NXOpen::Arc* arc(const NXOpen::Point3d& center, double radius, double startAngle, double endAngle,
                 const NXOpen::Matrix3x3& orientation = NXOpen::Matrix3x3());

// UF_initialize for the life of the object, for tests that call procedural functions themselves.
class UfSession {
public:
    UfSession();
    ~UfSession();
    UfSession(const UfSession&) = delete;
    UfSession& operator=(const UfSession&) = delete;
};

// A host test whose work and display part is a new, empty part "model.prt" in a scratch folder.
class ModelTest : public HostTest {
protected:
    void SetUp() override;

    NXOpen::Part& part() { return *part_; }
    ScratchDir& scratch() { return scratch_; }

private:
    ScratchDir scratch_;
    NXOpen::Part* part_ = nullptr;
};

}  // namespace nxhost::testing
