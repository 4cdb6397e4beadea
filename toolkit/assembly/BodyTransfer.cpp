#include "toolkit/assembly/BodyTransfer.hpp"

#include <string>

#include "uf/uf.h"
#include "uf/uf_assem.h"
#include "uf/uf_modl.h"
#include "uf/uf_obj.h"
#include "uf/uf_so.h"
#include "uf/uf_ui.h"
#include "uf/uf_wave.h"

namespace zentrik {

namespace {
constexpr const char* kLinkFailed = "链接实体失败，源实体没有删除！";
constexpr const char* kUpdateFailed = "模型更新失败，源实体没有删除！";
constexpr const char* kUnlinkFailed = "断开链接失败，源实体没有删除！";
constexpr const char* kDeleteFailed = "删除失败";

int stop(const char* message, int status) {
    uc1601((std::string(message) + " (" + std::to_string(status) + ")").c_str(), 1);
    return 1;
}
}  // namespace

WorkPartRestore::~WorkPartRestore() {
    if (remembered_ != NULL_TAG) UF_ASSEM_set_work_part(remembered_);
}

int transferBody(const BodyTransfer& transfer) {
    // A body picked in a component is linked from its prototype, from where that component lies.
    tag_t body = transfer.selected;
    tag_t sourceComponent = NULL_TAG;
    if (UF_ASSEM_is_occurrence(body)) {
        sourceComponent = UF_ASSEM_ask_part_occurrence(body);
        body = UF_ASSEM_ask_prototype_of_occ(body);
    }
    tag_t xform = NULL_TAG;
    int status = UF_SO_create_xform_assy_ctxt(transfer.targetPart, sourceComponent, transfer.targetComponent, &xform);
    if (status != 0) return stop(kLinkFailed, status);

    tag_t linkedFeature = NULL_TAG;
    status = UF_WAVE_create_linked_body(body, xform, transfer.targetPart, true, &linkedFeature);
    if (status != 0) return stop(kLinkFailed, status);
    status = UF_MODL_update();
    if (status != 0) return stop(kUpdateFailed, status);

    if (!transfer.associate) {
        status = UF_WAVE_set_link_data(linkedFeature, NULL_TAG, NULL_TAG, false);
        if (status != 0) return stop(kUnlinkFailed, status);
        status = UF_MODL_update();
        if (status != 0) return stop(kUpdateFailed, status);
    }

    if (transfer.deleteSource) {
        if (UF_OBJ_ask_status(body) == UF_OBJ_ALIVE) {
            status = UF_OBJ_delete_object(body);
            if (status == 0) status = UF_MODL_update();
        } else {
            uc1601(kDeleteFailed, 1);
        }
    }
    return status;
}

}  // namespace zentrik
