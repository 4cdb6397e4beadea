// Writes an explorer dialog's values as a preferences XML file: a root element, one element per
// group of the explorer (named by the group's block id) and one attribute per group member
// (named by the member's block id). A character XML does not allow is left out of a value.
#pragma once

#include <string>

#include "NXOpen/BlockStyler/Explorer.hxx"

namespace zentrik {

enum class ExplorerMembers {
    // Text fields only: any other member type makes the write fail before anything is saved.
    TextOnly,
    // Text fields (their value), buttons (their label) and folder browsers (their path); members
    // of other types are left out.
    TextButtonsAndFolders,
};

// True when the file was written. The file is replaced whole or left as it was.
bool writeExplorerXml(NXOpen::BlockStyler::Explorer& explorer, const std::string& path, const char* rootElement,
                      ExplorerMembers members);

}  // namespace zentrik
