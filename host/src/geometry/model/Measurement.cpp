#include "NXOpen/Measurement.hxx"

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Session.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/kernel/ShapeDistance.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ShapeSource.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen {

NXOpen::Measurement* Session::Measurement() {
    static NXOpen::Measurement measurement;
    return &measurement;
}

double Measurement::GetMinimumDistance(DisplayableObject* object1, DisplayableObject* object2, Point3d* point1, Point3d* point2,
                                       double*) {
    nxhost::faultPoint("Measurement::GetMinimumDistance");
    if (object1 == nullptr || object2 == nullptr) nxhost::refuseModel("A distance needs two objects");
    const nxhost::ShapeSource* first = nxhost::shapeSourceOf(object1);
    const nxhost::ShapeSource* second = nxhost::shapeSourceOf(object2);
    if (first == nullptr || second == nullptr) nxhost::refuseModel("A distance needs two objects with geometry");
    nxhost::ShapeDistance measured;
    try {
        measured = nxhost::minimumDistance(first->shape(), second->shape());
    } catch (const std::runtime_error& e) {
        nxhost::refuseModel(e.what());
    }
    if (point1) *point1 = nxhost::toPoint3d(measured.onFirst);
    if (point2) *point2 = nxhost::toPoint3d(measured.onSecond);
    return measured.distance;
}

}  // namespace NXOpen
