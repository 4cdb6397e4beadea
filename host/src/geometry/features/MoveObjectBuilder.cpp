#include "NXOpen/Features/MoveObjectBuilder.hxx"

#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include "NXOpen/CoordinateSystem.hxx"
#include "NXOpen/Features/AssociativeLineBuilder.hxx"
#include "NXOpen/Features/Feature.hxx"
#include "core/Tags.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ModellingRange.hxx"
#include "geometry/model/TopologyHistory.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Features {

namespace {
nlohmann::json originOf(const CoordinateSystem& csys) {
    const Point3d origin = csys.Origin();
    return nlohmann::json::array({origin.X, origin.Y, origin.Z});
}
}  // namespace

NXObject* MoveObjectBuilder::Commit() {
    nxhost::faultPoint("MoveObjectBuilder::Commit");
    nxhost::ModelSection& model = nxhost::modelOfPart(part_);
    if (motion_.Option() != GeometricUtilities::ModlMotion::OptionsCsysToCsys)
        nxhost::refuseModel("Motion option " + std::to_string(static_cast<int>(motion_.Option())) +
                            " is not offered; only coordinate system to coordinate system");
    CoordinateSystem* from = motion_.FromCsys();
    CoordinateSystem* to = motion_.ToCsys();
    if (from == nullptr || to == nullptr || nxhost::findTag(from->Tag()) != from || nxhost::findTag(to->Tag()) != to)
        nxhost::refuseModel("The move needs its two coordinate systems");
    if (objects_.Tags().empty()) nxhost::refuseModel("The move has no object to move");
    std::vector<nxhost::BodyObject*> bodies;
    for (tag_t tag : objects_.Tags()) {
        auto* body = dynamic_cast<nxhost::BodyObject*>(nxhost::findTag(tag));
        if (body == nullptr || &body->model() != &model) nxhost::refuseModel("Only bodies of the part can be moved here");
        bodies.push_back(body);
    }
    gp_Trsf motion;
    motion.SetDisplacement(model.frameOf(*from), model.frameOf(*to));

    std::vector<TopoDS_Shape> moved;
    for (nxhost::BodyObject* body : bodies) {
        moved.push_back(body->shape().Moved(TopLoc_Location(motion)));
        nxhost::requireInsideModellingRange(moved.back(), model.part().PartUnits(), "A moved body");
    }

    // From here on nothing throws: every body moves, keeping its faces, edges and vertices.
    std::vector<tag_t> outputs;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        nxhost::carryTopology({bodies[i]}, {{bodies[i], moved[i]}}, *nxhost::sameOrderHistory(bodies[i]->shape(), moved[i]));
        outputs.push_back(bodies[i]->Tag());
    }
    Feature& feature = model.addFeature("MOVE_OBJECT", outputs, {{"from", originOf(*from)}, {"to", originOf(*to)}});
    committed_ = feature.Tag();
    return &feature;
}

std::vector<NXObject*> MoveObjectBuilder::GetCommittedObjects() const {
    if (auto* feature = nxhost::findTagAs<NXObject>(committed_)) return {feature};
    return {};
}

MoveObjectBuilder* BaseFeatureCollection::CreateMoveObjectBuilder(Feature* move) {
    nxhost::faultPoint("BaseFeatureCollection::CreateMoveObjectBuilder");
    if (move != nullptr) nxhost::refuseModel("Editing a move is not offered");
    return new MoveObjectBuilder(part_);
}

}  // namespace NXOpen::Features
