// Layer states of the work part through the procedural interface.
#include <stdexcept>

#include "NXOpen/Part.hxx"
#include "core/UfCall.hxx"
#include "geometry/model/DisplayValues.hxx"
#include "geometry/model/LayerSection.hxx"
#include "uf/uf_layer.h"

extern "C" {

int UF_LAYER_set_status(int layer, int status) try {
    if (int code = nxhost::ufEnter("UF_LAYER_set_status")) return code;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_err_operation_failed;
    // Layers run from 1 to kLayerCount, so 0 and any number past the count fail as parameter 1.
    if (layer < 1 || layer > nxhost::kLayerCount) return UF_err_bad_parameter_number_1;
    // Any value from the work-layer code through the inactive-layer code passes this check.
    if (status < UF_LAYER_WORK_LAYER || status > UF_LAYER_INACTIVE_LAYER) return UF_err_bad_parameter_number_2;
    try {
        work->Contents().section<nxhost::LayerSection>().setStatus(layer, status);
    } catch (const std::invalid_argument&) {
        return UF_LAYER_err_work_layer;
    }
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_LAYER_set_status");
}

int UF_LAYER_ask_status(int layer, int* status) try {
    if (int code = nxhost::ufEnter("UF_LAYER_ask_status")) return code;
    NXOpen::Part* work = nxhost::state().work;
    if (work == nullptr) return UF_err_operation_failed;
    if (layer < 1 || layer > nxhost::kLayerCount) return UF_err_bad_parameter_number_1;
    if (status == nullptr) return UF_err_bad_parameter_number_2;
    *status = work->Contents().section<nxhost::LayerSection>().status(layer);
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_LAYER_ask_status");
}
}
