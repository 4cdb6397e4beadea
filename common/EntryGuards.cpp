#include "common/EntryGuards.hpp"

#include <exception>

#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "common/InstallPaths.hpp"
#include "uf/uf.h"
#include "uf/uf_ui.h"

namespace zentrik {

bool checkInstallFolderVariable() {
    char* installDir = nullptr;
    const int status = UF_translate_variable(kInstallDirVariable, &installDir);
    if (status != 0 || installDir == nullptr || *installDir == '\0') {
        uc1601("请设置环境变量zentrikToolKits_Dir指向本插件目录", 1);
        return false;
    }
    return true;
}

namespace {
// The box is fetched from the host at the moment of the failure, not from a command's statics:
// the command that failed may not have set them.
void showEntryError(const char* title, const NXOpen::NXString& text) {
    NXOpen::UI::GetUI()->NXMessageBox()->Show(title, NXOpen::NXMessageBox::DialogTypeError, text);
}
}  // namespace

void runWithEntryHandlers(const std::function<void()>& command) {
    try {
        command();
    } catch (const NXOpen::NXException& e) {
        showEntryError("NXException", e.Message());
    } catch (const std::exception& e) {
        showEntryError("Exception", e.what());
    } catch (...) {
        showEntryError("Exception", "Unknown Exception.");
    }
}

}  // namespace zentrik
