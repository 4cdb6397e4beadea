/*
 * Checks both pointers first, then writes through writeExplorerXml under the name
 * zentrikCamToolKitsPreferences, accepting text members only.
 */
#include "cam/preferences/CamPreferencesXml.hpp"

#include "common/ExplorerXmlWriter.hpp"

namespace zentrik {

bool saveExplorerToXml(NXOpen::BlockStyler::Explorer* explorer, const char* path) {
    if (explorer == nullptr || path == nullptr) return false;
    return writeExplorerXml(*explorer, path, "zentrikCamToolKitsPreferences", ExplorerMembers::TextOnly);
}

}  // namespace zentrik
