/*
 * Shows standard exceptions in the Block Styler error box and turns remembered missing blocks into
 * one thrown error.
 */
#include "common/DialogFrame.hpp"

namespace zentrik {

void showBlockStylerError(NXOpen::UI* ui, const std::exception& error) {
    ui->NXMessageBox()->Show("Block Styler", NXOpen::NXMessageBox::DialogTypeError, error.what());
}

void BlockLookup::reportMissing() const {
    if (missing_.empty()) return;
    std::string list;
    // Joins the names with ", ", with no separator before the first.
    for (const std::string& block : missing_) list += (list.empty() ? "" : ", ") + block;
    throw std::runtime_error("The dialog layout lacks the block(s) " + list);
}

}  // namespace zentrik
