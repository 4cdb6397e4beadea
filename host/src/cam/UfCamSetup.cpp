// The setup and its templates through the procedural interface.
#include "NXOpen/CAM/NCGroup.hxx"
#include "cam/CamModel.hxx"
#include "cam/CamSession.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "core/UfCall.hxx"
#include "uf/uf.h"
#include "uf/uf_cam.h"
#include "uf/uf_setup.h"

extern "C" {

int UF_CAM_opt_ask_types(int* count, char*** types) try {
    if (count == nullptr || types == nullptr) return UF_err_bad_parameter_number_1;
    *count = 0;
    *types = nullptr;
    if (int status = nxhost::takeFault("UF_CAM_opt_ask_types")) return status;
    if (!nxhost::camSession().started) return nxhost::refuseWithoutCamSession("UF_CAM_opt_ask_types");
    NXOpen::CAM::CAMSetup* setup = nxhost::workPartSetup();
    if (setup == nullptr) return UF_CAM_err_no_setup;
    const std::vector<std::string>& names = setup->Model().templateTypes();
    *types = nxhost::state().allocations.textList(names);
    *count = static_cast<int>(names.size());
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_CAM_opt_ask_types");
}

int UF_SETUP_ask_setup(tag_t* setup_tag) try {
    if (setup_tag == nullptr) return UF_err_bad_parameter_number_1;
    *setup_tag = NULL_TAG;
    if (int status = nxhost::takeFault("UF_SETUP_ask_setup")) return status;
    if (!nxhost::camSession().started) return 0;
    if (NXOpen::CAM::CAMSetup* setup = nxhost::workPartSetup()) *setup_tag = setup->Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_SETUP_ask_setup");
}

int UF_SETUP_ask_program_root(tag_t setup_tag, tag_t* program_root) try {
    if (program_root == nullptr) return UF_err_bad_parameter_number_1;
    *program_root = NULL_TAG;
    if (int status = nxhost::takeFault("UF_SETUP_ask_program_root")) return status;
    if (!nxhost::camSession().started) return nxhost::refuseWithoutCamSession("UF_SETUP_ask_program_root");
    auto* setup = nxhost::findTagAs<NXOpen::CAM::CAMSetup>(setup_tag);
    if (setup == nullptr) return UF_err_bad_tag;
    *program_root = setup->Model().root(NXOpen::CAM::CAMSetup::ViewProgramOrder).Tag();
    return 0;
} catch (...) {
    return nxhost::ufFailure("UF_SETUP_ask_program_root");
}
}
