/*
 * Chooses the text of the error box for a refused CAM name: the caller's duplicate text for the
 * host's duplicate-name code, else the exception's message.
 */
#include "cam/dialogs/CamNameError.hpp"

#include "NXOpen/NXMessageBox.hxx"
#include "uf/uf_cam.h"

namespace zentrik {

void showCamNameError(NXOpen::UI* ui, const NXOpen::NXException& error, const char* duplicateText) {
    const NXOpen::NXString text =
        error.ErrorCode() == UF_CAM_err_duplicate_name ? NXOpen::NXString(duplicateText) : error.Message();
    ui->NXMessageBox()->Show("NXException", NXOpen::NXMessageBox::DialogTypeError, text);
}

}  // namespace zentrik
