// A dialog layout file read and checked, as the host does before it shows the dialog.
#include "FuzzEntries.hpp"
#include "NXOpen/NXException.hxx"
#include "ScratchInstall.hpp"
#include "ui/DialogLayout.hxx"

namespace fuzzing {

Outcome feedLayout(std::string_view bytes) {
    const std::string path = ScratchInstall::get().write("layout.dlx", bytes);
    Outcome outcome;
    try {
        outcome.accepted = nxhost::readDialogLayout(path, "layout.dlx") != nullptr;
    } catch (const NXOpen::NXException& e) {
        outcome.message = e.what();
    }
    return outcome;
}

}  // namespace fuzzing
