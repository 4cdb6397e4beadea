/*
 * Carries out the renaming steps the CAM dialogs share. A refusal shows a message that waits for
 * the user. A rename sets the name and refreshes the navigator. Find and replace checks its texts
 * and rule before it asks the navigator for the selection, then renames node by node.
 */
#include "cam/dialogs/CamRenaming.hpp"

#include <optional>
#include <vector>

#include "cam/dialogs/NavigatorSelection.hpp"
#include "uf/uf_obj.h"
#include "uf/uf_ui.h"
#include "uf/uf_ui_ont.h"

namespace zentrik {

int refuseCamInput(const char* message) {
    uc1601(message, 1);
    return 1;
}

void renameCamObject(NXOpen::CAM::CAMObject& object, const std::string& name) {
    object.SetName(name);
    UF_UI_ONT_refresh();
}

int renameSelectedByFindAndReplace(const NXOpen::NXString& find, const NXOpen::NXString& replacement,
                                   const CamRenameTexts& texts, CamObjectOfKind objectOf) {
    if (find.str().empty()) return refuseCamInput(texts.findTextEmpty);
    if (replacement.str().empty()) return refuseCamInput(texts.replacementEmpty);
    // The rule is given the host's name length limit, UF_OBJ_NAME_LEN, along with the texts it
    // reports with.
    const CamFindReplace rule(find.str(), replacement.str(), texts.findReplace, UF_OBJ_NAME_LEN);
    if (const char* refusal = rule.pairRefusal()) return refuseCamInput(refusal);

    std::vector<tag_t> nodes;
    // A failure to ask the selection returns the host's own status rather than a refusal.
    const int status = askSelectedNodes(nodes);
    if (status != 0) return status;
    if (nodes.empty()) return refuseCamInput(texts.selectOne);
    for (tag_t node : nodes) {
        NXOpen::CAM::CAMObject* object = objectOf(node);
        if (object == nullptr) return refuseCamInput(texts.notOfKind);
        const char* refusal = nullptr;
        // When rename answers no name, it leaves the refusal text it sets, and that text is what
        // the user is shown.
        const std::optional<std::string> newName = rule.rename(object->Name().str(), refusal);
        if (!newName) return refuseCamInput(refusal);
        renameCamObject(*object, *newName);
    }
    return 0;
}

}  // namespace zentrik
