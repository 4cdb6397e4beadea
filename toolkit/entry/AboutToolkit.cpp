#include "toolkit/entry/AboutToolkit.hpp"

#include <string>

#include "uf/uf.h"
#include "uf/uf_ui.h"

namespace zentrik {

void showAboutToolkit() {
    UF_UI_display_nonmodal_msg(kAboutTitle, kAboutWelcome, UF_UI_MSG_POS_TOP_RIGHT);
    char* configured = nullptr;
    const bool isSet = UF_translate_variable(kAboutUrlVariable, &configured) == 0 && configured && *configured;
    const std::string url = isSet ? configured : kDefaultAboutUrl;
    UF_UI_display_url_and_activate(url.c_str());
}

}  // namespace zentrik
