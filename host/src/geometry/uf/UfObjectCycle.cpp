// Cycling through a part's objects of one type in the procedural interface.
#include <algorithm>
#include <optional>
#include <vector>

#include "NXOpen/BasePart.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "drafting/DraftingSection.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "parts/PartContents.hxx"
#include "uf/uf_obj.h"

extern "C" {

int UF_OBJ_cycle_objs_in_part(tag_t part, int type, tag_t* object) try {
    if (int status = nxhost::ufEnter("UF_OBJ_cycle_objs_in_part")) return status;
    if (object == nullptr) return UF_err_bad_parameter_number_3;
    auto* owner = nxhost::findTagAs<NXOpen::BasePart>(part);
    if (owner == nullptr) return UF_err_bad_tag;
    // Every part has its font table, whether or not anything has asked for its drafting objects.
    owner->Contents().section<nxhost::DraftingSection>();
    std::vector<tag_t> tags;
    for (const NXOpen::TaggedObject* candidate : owner->Contents().objects()) {
        const std::optional<nxhost::TypeCode> code = nxhost::typeCodeOf(*candidate);
        if (code && code->type == type) tags.push_back(candidate->Tag());
    }
    auto next = tags.begin();
    if (*object != NULL_TAG) {
        const auto current = std::find(tags.begin(), tags.end(), *object);
        if (current == tags.end()) return UF_err_bad_parameter_number_3;
        next = current + 1;
    }
    *object = next == tags.end() ? NULL_TAG : *next;
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_OBJ_cycle_objs_in_part");
}
}
