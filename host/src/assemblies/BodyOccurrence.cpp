/*
 * Gives each pair of component tag and body tag one BodyOccurrence for the session, kept in a map
 * in session state. It also answers two UF_ASSEM queries: whether a tag is a component or a body
 * occurrence, and which component tag an occurrence belongs to.
 */
#include "assemblies/BodyOccurrence.hxx"

#include <map>
#include <memory>
#include <utility>

#include "NXOpen/BasePart.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "uf/uf_assem.h"

namespace nxhost {

namespace {
struct SessionOccurrences {
    std::map<std::pair<tag_t, tag_t>, std::unique_ptr<BodyOccurrence>> occurrences;
};
}  // namespace

BodyOccurrence& bodyOccurrence(NXOpen::Assemblies::Component& component, tag_t body) {
    // operator[] makes an empty slot on the first lookup of a pair; later calls return the same
    // object.
    auto& slot = areaState<SessionOccurrences>().occurrences[{component.Tag(), body}];
    if (!slot) slot = std::make_unique<BodyOccurrence>(component.Tag(), body);
    return *slot;
}

}  // namespace nxhost

extern "C" {

logical UF_ASSEM_is_occurrence(tag_t object) {
    return nxhost::findTagAs<NXOpen::Assemblies::Component>(object) != nullptr ||
           nxhost::findTagAs<nxhost::BodyOccurrence>(object) != nullptr;
}

tag_t UF_ASSEM_ask_part_occurrence(tag_t occurrence) {
    if (auto* component = nxhost::findTagAs<NXOpen::Assemblies::Component>(occurrence)) return component->Tag();
    auto* body = nxhost::findTagAs<nxhost::BodyOccurrence>(occurrence);
    // A component maps to its own tag; a body occurrence yields its component only while that
    // component's tag still resolves, else NULL_TAG.
    return body && nxhost::findTag(body->component()) ? body->component() : NULL_TAG;
}
}
