// Assembly queries of the procedural interface.
#include "NXOpen/Assemblies/Component.hxx"
#include "NXOpen/BasePart.hxx"
#include "core/Tags.hxx"
#include "uf/uf_assem.h"

extern "C" {

tag_t UF_ASSEM_ask_prototype_of_occ(tag_t occurrence) {
    auto* component = nxhost::findTagAs<NXOpen::Assemblies::Component>(occurrence);
    if (component == nullptr) return NULL_TAG;
    NXOpen::BasePart* prototype = component->Prototype();
    return prototype ? prototype->Tag() : NULL_TAG;
}
}
