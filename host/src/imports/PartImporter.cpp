/*
 * Copies the model objects of another part file into a part, placed, scaled and converted to its
 * units. Commit checks the options and the destination, reads the source and builds one placement
 * transform. It then tests the source's extent against the target's modelling range, and makes
 * every copy in an ImportedObjects before the first is added, so a refusal leaves the target as it
 * was. The added tags are kept in committed_, and a named group of them can be made. The setters
 * keep only tags and the getters look them up again, so a deleted object reads as null.
 */
#include "NXOpen/PartImporter.hxx"

#include <cmath>
#include <memory>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>

#include "NXOpen/CoordinateSystem.hxx"
#include "NXOpen/ImportManager.hxx"
#include "NXOpen/NXException.hxx"
#include "NXOpen/NXMatrix.hxx"
#include "core/Tags.hxx"
#include "geometry/kernel/CurveTransform.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/model/CurveObject.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ModellingRange.hxx"
#include "groups/GroupsSection.hxx"
#include "nxhost/Faults.hxx"
#include "parts/PartFile.hxx"

namespace NXOpen {

namespace {
constexpr double kMillimetresPerInch = 25.4;

// What the import adds, made whole before anything is added, so a failure changes nothing.
struct ImportedObjects {
    // Each copy is paired with the colour of the object it came from.
    std::vector<std::pair<TopoDS_Shape, int>> bodies;
    std::vector<std::pair<nxhost::CurveRecord, int>> curves;
    std::vector<std::pair<gp_Pnt, int>> points;
};

// The box of everything the import would copy, in the source's coordinates.
Bnd_Box extentOf(const nxhost::ModelSection& source) {
    Bnd_Box box;
    try {
        for (const auto& body : source.bodies()) BRepBndLib::Add(body->shape(), box, Standard_False);
    } catch (const Standard_Failure&) {
        // A body whose box cannot be computed makes the box whole, infinite in every direction,
        // rather than being left out of the extent.
        box.SetWhole();
    }
    // Curves that are not CurveSource are skipped here just as placedCopies skips them, so the box
    // covers what is copied.
    for (const auto& curve : source.curves())
        if (const auto* defined = dynamic_cast<const nxhost::CurveSource*>(curve.get())) nxhost::addToBox(defined->record(), box);
    for (const auto& point : source.points()) box.Add(point->coordinates());
    return box;
}

ImportedObjects placedCopies(nxhost::ModelSection& source, const gp_Trsf& placement) {
    ImportedObjects copies;
    try {
        for (const auto& body : source.bodies())
            copies.bodies.emplace_back(BRepBuilderAPI_Transform(body->shape(), placement, Standard_True).Shape(), body->Color());
    } catch (const Standard_Failure& failure) {
        // A kernel failure on any body refuses the import before any curve is placed.
        nxhost::refuseModel(std::string("The bodies of the part cannot be placed: ") + failure.GetMessageString());
    }
    for (const auto& curve : source.curves()) {
        const auto* defined = dynamic_cast<const nxhost::CurveSource*>(curve.get());
        if (defined == nullptr) continue;
        nxhost::CurveRecord placed = nxhost::transformedCurve(defined->record(), placement);
        // A placed curve that fails checkCurve stops the import before anything is added to the
        // target.
        nxhost::checkCurve(placed);
        copies.curves.emplace_back(std::move(placed), curve->Color());
    }
    for (const auto& point : source.points())
        copies.points.emplace_back(point->coordinates().Transformed(placement), point->Color());
    return copies;
}
}  // namespace

PartImporter* ImportManager::CreatePartImporter() {
    nxhost::faultPoint("ImportManager::CreatePartImporter");
    return new PartImporter(model_.part().Tag());
}

NXMatrix* PartImporter::DestinationCoordinateSystem() const { return nxhost::findTagAs<NXMatrix>(destinationMatrix_); }
// A null object is stored as tag 0, which the getter finds as no object.
void PartImporter::SetDestinationCoordinateSystem(NXMatrix* matrix) { destinationMatrix_ = matrix ? matrix->Tag() : 0; }
CoordinateSystem* PartImporter::SpecifiedCoordinateSystem() const { return nxhost::findTagAs<CoordinateSystem>(specifiedCsys_); }
void PartImporter::SetSpecifiedCoordinateSystem(CoordinateSystem* csys) { specifiedCsys_ = csys ? csys->Tag() : 0; }

NXObject* PartImporter::Commit() {
    nxhost::faultPoint("PartImporter::Commit");
    nxhost::ModelSection& target = nxhost::modelOfPart(part_);
    if (fileName_.empty()) nxhost::refuseModel("No part file is given to import");
    // isfinite also rejects NaN, which would otherwise pass the comparison with zero.
    if (!std::isfinite(scale_) || scale_ <= 0) nxhost::refuseModel("The import scale must be above zero");
    if (layerOption_ != LayerOptionTypeWork && layerOption_ != LayerOptionTypeOriginal)
        nxhost::refuseModel("No layer option " + std::to_string(static_cast<int>(layerOption_)));

    nxhost::Values9 rows{};
    // Each destination specification needs its own object; a missing object or an unknown
    // specification is refused before the source file is read.
    if (specification_ == DestinationCoordinateSystemSpecificationTypeWork) {
        const NXMatrix* matrix = DestinationCoordinateSystem();
        if (matrix == nullptr) nxhost::refuseModel("No destination orientation is given for the import");
        rows = nxhost::toValues(matrix->Element());
    } else if (specification_ == DestinationCoordinateSystemSpecificationTypeSpecified) {
        const CoordinateSystem* csys = SpecifiedCoordinateSystem();
        if (csys == nullptr) nxhost::refuseModel("No coordinate system is specified for the import");
        rows = nxhost::rowsOf(target.frameOf(*csys));
    } else {
        nxhost::refuseModel("No destination specification " + std::to_string(static_cast<int>(specification_)));
    }
    if (!nxhost::isRotation(rows)) nxhost::refuseModel("The destination orientation is not a rotation");
    nxhost::requireInsideModellingRange(nxhost::toPnt(destinationPoint_), target.part().PartUnits(), "The destination point");

    // The source part lives only for this call; the target keeps its own placed copies.
    const std::unique_ptr<Part> source = nxhost::readPartFile(fileName_);

    // Objects keep their size: an inch part brought into a millimetre part grows by 25.4, and back.
    double unitScale = 1.0;
    const BasePart::Units targetUnits = target.part().PartUnits();
    if (source->PartUnits() != targetUnits)
        unitScale = targetUnits == BasePart::UnitsMillimeters ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
    gp_Trsf scaling;
    scaling.SetScale(gp::Origin(), scale_ * unitScale);
    // Scaling about the origin is applied first, then the map out of the destination frame. So
    // with identity rows, scale 2 and destination point (10, 0, 0), a source point (1, 0, 0) lands
    // at (12, 0, 0).
    const gp_Trsf placement =
        nxhost::intoFrame(nxhost::toAx3(nxhost::toPnt(destinationPoint_), rows)).Inverted().Multiplied(scaling);

    // Far outside the range the kernel cannot place a body at all: the whole import is checked on
    // the corners of the source's box before anything is moved.
    if (!nxhost::insideModellingRange(extentOf(nxhost::modelOf(*source)), placement, targetUnits))
        nxhost::refuseModel("Cannot import " + fileName_ + ": its objects would lie outside the modelling range of " +
                            nxhost::modellingRangeText(targetUnits));

    ImportedObjects copies;
    try {
        copies = placedCopies(nxhost::modelOf(*source), placement);
    } catch (const std::invalid_argument& e) {
        nxhost::refuseModel("Cannot import " + fileName_ + ": " + e.what());
    }

    // Cleared only once every copy exists, so a refused commit keeps the previous commit's tags.
    committed_.clear();
    for (const auto& [shape, color] : copies.bodies) committed_.push_back(target.addBody(shape, color).Tag());
    for (const auto& [record, color] : copies.curves) committed_.push_back(target.addCurve(record, color).Tag());
    for (const auto& [point, color] : copies.points) committed_.push_back(target.addPoint(point, color).Tag());
    // Without the named-group option the call adds the objects and returns null.
    if (!createNamedGroup_) return nullptr;
    // The group is named after the source file's leaf and holds every object just added.
    return &nxhost::groupsOf(target.part()).addGroup(source->Leaf().str(), committed_);
}

std::vector<NXObject*> PartImporter::GetCommittedObjects() const {
    std::vector<NXObject*> objects;
    for (tag_t tag : committed_)
        if (auto* object = nxhost::findTagAs<NXObject>(tag)) objects.push_back(object);
    return objects;
}

}  // namespace NXOpen
