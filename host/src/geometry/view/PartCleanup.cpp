// Part clean-up: of what the host's clean-up offers, the stand-in does what the commands ask,
// turning highlighting off on every object of the chosen parts.
#include "NXOpen/PartCleanup.hxx"

#include <vector>

#include "NXOpen/Session.hxx"
#include "core/HostState.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen {

namespace {
// Only bodies with their faces, edges and vertices, curves and points are reached; objects outside
// these collections keep their highlighting.
void unhighlightAll(nxhost::ModelSection& model) {
    for (const auto& body : model.bodies()) {
        body->Unhighlight();
        for (const auto& face : body->faces()) face->Unhighlight();
        for (const auto& edge : body->edges()) edge->Unhighlight();
        for (const auto& vertex : body->vertices()) vertex->Unhighlight();
    }
    for (const auto& curve : model.curves()) curve->Unhighlight();
    for (const auto& point : model.points()) point->Unhighlight();
}
}  // namespace

PartCleanup* Session::NewPartCleanup() {
    nxhost::faultPoint("Session::NewPartCleanup");
    return new PartCleanup();
}

void PartCleanup::DoCleanup() {
    nxhost::faultPoint("PartCleanup::DoCleanup");
    std::vector<BasePart*> parts;
    switch (parts_) {
        // A missing work or display part leaves the list empty, so the call does nothing rather
        // than fail.
        case PartsToCleanupOptionWorkPart:
            if (nxhost::state().work) parts.push_back(nxhost::state().work);
            break;
        case PartsToCleanupOptionDisplayPart:
            if (nxhost::state().display) parts.push_back(nxhost::state().display);
            break;
        case PartsToCleanupOptionAll:
            // Every part the session holds, not only the work and display parts.
            for (const auto& part : nxhost::state().parts) parts.push_back(part.get());
            break;
        default:
            // An unknown option is refused even when highlighting is not to be turned off, because
            // the switch runs before that flag is read.
            nxhost::refuseModel("There is no parts-to-clean-up option " + std::to_string(static_cast<int>(parts_)));
    }
    if (!turnOffHighlighting_) return;
    // Parts are cleaned in the order gathered above, each through its own model section.
    for (BasePart* part : parts) unhighlightAll(nxhost::modelOf(*part));
}

}  // namespace NXOpen
