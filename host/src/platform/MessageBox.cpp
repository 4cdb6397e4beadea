#include <dlfcn.h>

#include <string>

#include "nxhost/HostEvents.hxx"
#include "platform/win_message_box.h"

namespace {

// The application caption of a message box: the name of the module that asks for it, without the
// folder, the "lib" prefix and the ".so" extension ("zentrikToolKits").
std::string captionOfModuleAt(const void* address) {
    Dl_info info{};
    if (address == nullptr || ::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return "Application";
    std::string name = info.dli_fname;
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (name.rfind("lib", 0) == 0) name.erase(0, 3);
    if (const std::size_t dot = name.find(".so"); dot != std::string::npos) name.erase(dot);
    return name.empty() ? "Application" : name;
}

constexpr UINT kButtonMask = 0x0000000F;

}  // namespace

int AfxMessageBox(const char* text, UINT type, UINT) {
    const std::string caption = captionOfModuleAt(__builtin_return_address(0));
    nxhost::recordEvent({nxhost::EventKind::WindowsMessageBox, caption, text ? text : "", static_cast<int>(type)});
    if ((type & kButtonMask) != MB_OK)
        nxhost::recordEvent({nxhost::EventKind::HostError, "", "a message box with other buttons than OK was asked for", 0});
    return IDOK;
}
