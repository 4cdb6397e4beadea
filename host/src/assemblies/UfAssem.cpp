// Assembly queries of the procedural interface.
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/BasePart.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "assemblies/BodyOccurrence.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "uf/uf_assem.h"

extern "C" {

// A body occurrence gives its body's tag only while that tag still resolves, and a component gives
// its prototype part's tag. Anything else, or a component whose part is not loaded, gives
// NULL_TAG.
tag_t UF_ASSEM_ask_prototype_of_occ(tag_t occurrence) {
    if (auto* body = nxhost::findTagAs<nxhost::BodyOccurrence>(occurrence))
        return nxhost::findTag(body->body()) ? body->body() : NULL_TAG;
    auto* component = nxhost::findTagAs<NXOpen::Assemblies::Component>(occurrence);
    if (component == nullptr) return NULL_TAG;
    NXOpen::BasePart* prototype = component->Prototype();
    return prototype ? prototype->Tag() : NULL_TAG;
}

// A nonzero status from ufEnter is returned before any work is done, and any exception becomes
// ufFailure's status. Only a tag that resolves to a Part is accepted.
int UF_ASSEM_set_work_part(tag_t part) try {
    if (int status = nxhost::ufEnter("UF_ASSEM_set_work_part")) return status;
    auto* found = nxhost::findTagAs<NXOpen::Part>(part);
    if (found == nullptr) return UF_err_bad_tag;
    NXOpen::Session::GetSession()->Parts()->SetWork(found);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_ASSEM_set_work_part");
}
}
