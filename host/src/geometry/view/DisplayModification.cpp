/*
 * The session's single display manager hands out modifications, and Apply checks every target and
 * stored value before changing any object, then writes the set colour, translucency and width to
 * each object and, when asked, translucency and width to a body's faces.
 */
#include "NXOpen/DisplayModification.hxx"

#include <string>

#include "NXOpen/Session.hxx"
#include "core/Tags.hxx"
#include "geometry/model/BodyObject.hxx"
#include "geometry/model/DisplayValues.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen {

DisplayManager* Session::DisplayManager() {
    // A function-local static, so every call returns the same manager for the life of the process.
    static NXOpen::DisplayManager manager;
    return &manager;
}

DisplayModification* DisplayManager::NewDisplayModification() {
    nxhost::faultPoint("DisplayManager::NewDisplayModification");
    return new DisplayModification();
}

void DisplayModification::Apply(const std::vector<DisplayableObject*>& objects) {
    nxhost::faultPoint("DisplayModification::Apply");
    for (DisplayableObject* object : objects) {
        // An object is accepted only if its tag still finds this very object, so a deleted or
        // stale pointer is refused before anything changes.
        if (object == nullptr || nxhost::findTag(object->Tag()) != object)
            nxhost::refuseModel("A display modification cannot change an object that does not exist");
    }
    if (color_) nxhost::checkColor(*color_);
    if (translucency_) nxhost::checkTranslucency(*translucency_);
    if (width_) nxhost::checkLineWidth(*width_);

    // Colour is left out here, so faces get translucency and width from change() and their colour
    // only through the body.
    auto change = [&](DisplayableObject& object) {
        if (translucency_) object.SetTranslucency(*translucency_);
        if (width_) object.SetLineWidth(*width_);
    };
    for (DisplayableObject* object : objects) {
        // A body's colour always reaches its faces and edges (see BodyObject::SetColor).
        if (color_) object->SetColor(*color_);
        change(*object);
        if (auto* body = dynamic_cast<nxhost::BodyObject*>(object); body != nullptr && applyToAllFaces_)
            for (const auto& face : body->faces()) change(*face);
    }
}

}  // namespace NXOpen
