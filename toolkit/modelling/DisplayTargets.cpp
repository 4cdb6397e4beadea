/*
 * Casts each selected object to a displayable object, keeping their order and stopping at the
 * first one that cannot be cast.
 */
#include "toolkit/modelling/DisplayTargets.hpp"

#include <stdexcept>

#include "common/FormattedText.hpp"

namespace zentrik {

std::vector<NXOpen::DisplayableObject*> displayTargets(const std::vector<NXOpen::TaggedObject*>& objects) {
    std::vector<NXOpen::DisplayableObject*> targets;
    targets.reserve(objects.size());
    for (NXOpen::TaggedObject* object : objects) {
        auto* displayable = dynamic_cast<NXOpen::DisplayableObject*>(object);
        if (displayable == nullptr)
            throw std::runtime_error(formatText("Object %d cannot be displayed", object ? static_cast<int>(object->Tag()) : 0));
        targets.push_back(displayable);
    }
    return targets;
}

}  // namespace zentrik
