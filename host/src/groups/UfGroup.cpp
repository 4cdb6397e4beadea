// Groups of the procedural interface.
#include <vector>

#include "core/HostState.hxx"
#include "core/UfCall.hxx"
#include "groups/GroupsSection.hxx"
#include "uf/uf.h"
#include "uf/uf_group.h"

extern "C" {

int UF_GROUP_create_group(const tag_t* objects, int count, tag_t* group) try {
    if (int status = nxhost::ufEnter("UF_GROUP_create_group")) return status;
    if (group == nullptr) return UF_err_bad_parameter_number_3;
    *group = NULL_TAG;
    if (objects == nullptr) return UF_err_bad_parameter_number_1;
    // At least one tag is required; count tags are then read from objects.
    if (count < 1) return UF_err_bad_parameter_number_2;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_err_operation_failed;
    nxhost::GroupsSection& groups = nxhost::groupsOf(*work);
    const std::vector<tag_t> members(objects, objects + count);
    // Every tag must be one the work part can gather; otherwise the call fails with error 1 and no
    // group is made.
    if (!groups.canGather(members)) return UF_err_bad_parameter_number_1;
    // The group is named afterwards (UF_OBJ_set_name), as a new object has no name.
    *group = groups.addGroup("", members).Tag();
    // Marks the work part modified so that the new group counts as an unsaved change.
    work->MarkModified();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_GROUP_create_group");
}
}
