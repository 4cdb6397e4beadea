// Our dialog layout files: XML listing the blocks as a tree with their initial properties.
//
//   <dialog title="Preferences">
//     <block id="explorerRoot" type="Explorer">
//       <block id="group0" type="Group" label="Files">
//         <block id="name" type="String" label="Name"><property name="Value">text</property></block>
//         <block id="list" type="String"><property name="ListItems"><item>a</item><item>b</item></property></block>
//       </block>
//     </block>
//   </dialog>
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NXOpen/BlockStyler/CompositeBlock.hxx"
#include "ui/BlockState.hxx"

namespace NXOpen::BlockStyler {
class BlockDialog;
}

namespace nxhost {

struct BlockSpec {
    std::string id;
    std::string type;
    std::vector<std::pair<std::string, PropertyValue>> properties;  // checked against the type
    std::vector<BlockSpec> members;
};

class DialogLayout {
public:
    std::string name;   // the layout file name the dialog was asked for
    std::string path;   // where it was found
    std::string title;
    std::vector<BlockSpec> blocks;

    // Makes the blocks of this layout for a dialog.
    std::unique_ptr<NXOpen::BlockStyler::CompositeBlock> build(NXOpen::BlockStyler::BlockDialog* dialog) const;
};

// The folders searched for layout files: NXHOST_DIALOG_DIRS (colon-separated), else the source
// tree's layouts folder.
std::vector<std::string> dialogFolders();

// Finds, reads and checks a layout by its bare file name; throws NXOpen::NXException.
std::shared_ptr<const DialogLayout> loadDialogLayout(const std::string& dialogName);
// Reads and checks a layout file; throws NXOpen::NXException naming the file and the fault.
std::shared_ptr<const DialogLayout> readDialogLayout(const std::string& path, const std::string& name);

}  // namespace nxhost
