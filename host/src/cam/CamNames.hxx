// How the host keeps CAM names: every name is stored and compared in upper case, so a CAM name
// the host hands back never holds a letter a to z. Only ASCII letters change case; every other
// byte (digits, punctuation, UTF-8 text) is kept as it is.
#pragma once

#include <string>

namespace nxhost {

std::string camName(const std::string& name);

// Throws NXOpen::NXException with UF_CAM_err_invalid_name for an empty name or one longer than
// UF_OBJ_NAME_LEN bytes, so every CAM name fits the buffer of UF_OBJ_ask_name.
void checkCamName(const std::string& name);

}  // namespace nxhost
