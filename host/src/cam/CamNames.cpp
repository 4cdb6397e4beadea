/*
 * Upper-cases ASCII letters for storage and comparison, and refuses empty or overlong names with
 * UF_CAM_err_invalid_name.
 */
#include "cam/CamNames.hxx"

#include "NXOpen/NXException.hxx"
#include "uf/uf_cam.h"
#include "uf/uf_obj.h"

namespace nxhost {

std::string camName(const std::string& name) {
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

void checkCamName(const std::string& name) {
    if (name.empty()) throw NXOpen::NXException(UF_CAM_err_invalid_name, "A CAM object needs a name");
    // Length is counted in bytes, so a UTF-8 name reaches the limit with fewer characters.
    if (name.size() > UF_OBJ_NAME_LEN)
        throw NXOpen::NXException(UF_CAM_err_invalid_name, "The name " + name + " is longer than " +
                                                                std::to_string(UF_OBJ_NAME_LEN) + " bytes");
}

}  // namespace nxhost
