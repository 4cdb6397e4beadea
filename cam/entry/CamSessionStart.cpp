/*
 * Makes sure the host's CAM session is running before a CAM command, but only in the manufacturing
 * module.
 */
#include "cam/entry/CamSessionStart.hpp"

#include "uf/uf.h"
#include "uf/uf_cam.h"
#include "uf/uf_ui.h"

namespace zentrik {

namespace {
constexpr const char* kCamStartFailed = "ZentrikNX加工工具包CAM初始化错误";
}  // namespace

int startCamSessionInManufacturing() {
    int module = UF_APP_NONE;
    int status = UF_ask_application_module(&module);
    // Outside manufacturing this answers 0 and starts nothing; a failed module query answers its
    // status without any message.
    if (status != 0 || module != UF_APP_CAM) return status;

    logical initialized = FALSE;
    status = UF_CAM_is_session_initialized(&initialized);
    if (status != 0) {
        uc1601(kCamStartFailed, 1);
        return status;
    }
    if (!initialized) {
        status = UF_CAM_init_session();
        if (status != 0) uc1601(kCamStartFailed, 1);
    }
    return status;
}

}  // namespace zentrik
