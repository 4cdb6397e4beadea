// The general toolkit's entry: the host calls ufusr with the name of the button the user pressed.
#include <cstring>

#include "NXOpen/Part.hxx"
#include "common/EntryGuards.hpp"
#include "common/Export.hpp"
#include "common/UfSession.hpp"
#include "toolkit/entry/AboutToolkit.hpp"
#include "toolkit/entry/ToolkitCommands.hpp"
#include "uf/uf.h"
#include "uf/uf_assem.h"
#include "uf/uf_part.h"
#include "uf/uf_ui.h"

namespace {

bool workPartIsUsable() {
    const tag_t workPart = UF_ASSEM_ask_work_part();
    if (workPart == NULL_TAG) {
        uc1601("没有工作部件，请打开或者新建一个Part操作！", 1);
        return false;
    }
    int currentUnit = 0;
    if (UF_PART_ask_units(workPart, &currentUnit) != 0 || currentUnit != UF_PART_METRIC) {
        uc1601("ZentrikNX插件只支持公制单位，错误返回！", 1);
        return false;
    }
    return true;
}

}  // namespace

extern "C" ZENTRIK_EXPORT void ufusr(char* param, int* /*retcode*/, int /*paramLen*/) {
    zentrik::UfSession ufSession;  // every path after UF_initialize ends with UF_terminate
    if (!zentrik::checkInstallFolderVariable()) return;
    const char* buttonName = param ? param : "";
    if (std::strcmp(buttonName, zentrik::kAboutButton) == 0) {
        zentrik::showAboutToolkit();
        return;
    }
    if (!workPartIsUsable()) return;
    zentrik::dispatchCommand(zentrik::toolkitCommands(), buttonName);
}

extern "C" ZENTRIK_EXPORT int ufusr_ask_unload(void) { return UF_UNLOAD_IMMEDIATELY; }

extern "C" ZENTRIK_EXPORT void ufusr_cleanup(void) {}
