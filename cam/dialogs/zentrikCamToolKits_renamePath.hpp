// Tool-path renaming: gives the operations selected in the operation navigator one new name, new
// names by find and replace, or a master name with a sequence number.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "common/Export.hpp"
#include "uf/uf_defs.h"

class ZENTRIK_EXPORT zentrikCamToolKits_renamePath {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikCamToolKits_renamePath();
    ~zentrikCamToolKits_renamePath();
    zentrikCamToolKits_renamePath(const zentrikCamToolKits_renamePath&) = delete;
    zentrikCamToolKits_renamePath& operator=(const zentrikCamToolKits_renamePath&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // True when the text is empty (a text of blanks is not).
    bool isEmptyNXString(const NXOpen::NXString& text);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* groupRename = nullptr;
    NXOpen::BlockStyler::Enumeration* enumRenameOption = nullptr;
    NXOpen::BlockStyler::Group* groupEdit = nullptr;
    NXOpen::BlockStyler::StringBlock* stringSingleInput = nullptr;
    NXOpen::BlockStyler::StringBlock* stringMultiFind = nullptr;
    NXOpen::BlockStyler::StringBlock* stringMultiReplace = nullptr;
    NXOpen::BlockStyler::StringBlock* stringReorderInput = nullptr;

private:
    // Callbacks use the block pointers only once initialize_cb found every block.
    void requireLayout() const;
    // Shows the fields of one rename way and hides the others.
    void showRenameOption(int option);

    int renameOne();
    int renameByFindAndReplace();
    int renameInSequence();

    bool layoutComplete_ = false;
};
