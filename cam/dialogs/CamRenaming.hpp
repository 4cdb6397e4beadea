// Renaming the CAM objects selected in the operation navigator, shared by the program-group and
// tool-path commands: the refusal a user is shown, a name change with the navigator refreshed, and
// the find-and-replace way.
#pragma once

#include <string>

#include "NXOpen/CAM/CAMObject.hxx"
#include "NXOpen/NXString.hxx"
#include "cam/programs/CamFindReplace.hpp"
#include "uf/uf_defs.h"

namespace zentrik {

// Shows the message (uc1601, waiting for the user) and answers 1, which keeps the dialog open.
int refuseCamInput(const char* message);

// Gives the object its new name and refreshes the navigator. Throws NXException as the host refuses
// the name.
void renameCamObject(NXOpen::CAM::CAMObject& object, const std::string& name);

// What the user is told, worded for the kind of object renamed.
struct CamRenameTexts {
    const char* findTextEmpty;
    const char* replacementEmpty;
    const char* selectOne;  // nothing is selected
    const char* notOfKind;  // a selected node is not of the kind renamed
    CamFindReplaceTexts findReplace;
};

// The selected object of the kind renamed, null for another node.
using CamObjectOfKind = NXOpen::CAM::CAMObject* (*)(tag_t node);

// Find and replace over the selected nodes in navigator order: empty texts and a pair that would
// never end are refused before anything changes; the first node not of the kind, or whose name
// cannot be replaced, is refused after the earlier ones got their new names. Answers 0 when every
// node was renamed, the navigator's status when it could not be asked, else 1.
int renameSelectedByFindAndReplace(const NXOpen::NXString& find, const NXOpen::NXString& replacement,
                                   const CamRenameTexts& texts, CamObjectOfKind objectOf);

}  // namespace zentrik
