// Program groups: creates them in the work part's manufacturing setup (one, a numbered batch, a
// parent with numbered children, the next number after a group) or renames the groups selected in
// the operation navigator (a new name, find and replace, a master name with a sequence number).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NXOpen/Part.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/IntegerBlock.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "common/Export.hpp"
#include "uf/uf_defs.h"

namespace NXOpen::CAM {
class NCGroup;
}

class ZENTRIK_EXPORT zentrikCamToolKits_createProgramGroup {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    zentrikCamToolKits_createProgramGroup();
    ~zentrikCamToolKits_createProgramGroup();
    zentrikCamToolKits_createProgramGroup(const zentrikCamToolKits_createProgramGroup&) = delete;
    zentrikCamToolKits_createProgramGroup& operator=(const zentrikCamToolKits_createProgramGroup&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // The parent of new groups: the first node selected in the navigator, else the setup's program
    // root. With no setup the parent is left as it was. Answers the status of the last host call.
    int findProgramRoot(tag_t& parent);
    // Creates one program group named `name` as the last member of `parent`, in the program view of
    // the navigator. 0 with the new group's tag in `created`; non-zero, `created` unchanged, after
    // a message when it could not be created.
    int createProgramUnderRoot(tag_t parent, const NXOpen::NXString& name, tag_t& created);
    // Creates the groups masterName + lower ... masterName + upper (numbers written with the number
    // width) in `parent`, in increasing order, stopping at the first that fails. Bounds that are
    // not increasing, or an upper number wider than the number width, are refused with a message
    // before anything is created (answer 1). Otherwise answers the last creation's status.
    int createBatchProgramUnderRoot(tag_t parent, const NXOpen::NXString& masterName, std::uint32_t lower,
                                    std::uint32_t upper);
    // How many decimal digits end the name.
    int getStringDigitsPos(const std::string& name);
    // True when the text is empty (a text of blanks is not).
    bool isEmptyNXString(const NXOpen::NXString& text);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Enumeration* enumMode = nullptr;
    NXOpen::BlockStyler::Group* groupEditType = nullptr;
    NXOpen::BlockStyler::Enumeration* enumEditType = nullptr;
    NXOpen::BlockStyler::Group* groupEditDialog = nullptr;
    NXOpen::BlockStyler::SelectObject* selectionEditProgram = nullptr;
    NXOpen::BlockStyler::StringBlock* stringEditSingle = nullptr;
    NXOpen::BlockStyler::StringBlock* stringEditFind = nullptr;
    NXOpen::BlockStyler::StringBlock* stringEditReplace = nullptr;
    NXOpen::BlockStyler::StringBlock* stringEditOrderMaster = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integerEditOrderNum = nullptr;
    NXOpen::BlockStyler::Group* groupCreateType = nullptr;
    NXOpen::BlockStyler::Enumeration* enumCreateActions = nullptr;
    NXOpen::BlockStyler::Group* groupCreateActions = nullptr;
    NXOpen::BlockStyler::StringBlock* stringCreateSingle = nullptr;
    NXOpen::BlockStyler::StringBlock* stringCreateBatchMaster = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integerCreateBatchUL = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integerCreateBatchLL = nullptr;
    NXOpen::BlockStyler::StringBlock* stringCreateParentP = nullptr;
    NXOpen::BlockStyler::StringBlock* stringCreateParentC = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integerCreateParentUL = nullptr;
    NXOpen::BlockStyler::IntegerBlock* integerCreateParentLL = nullptr;

    NXOpen::Part* workPart = nullptr;
    int numberWidth = 2;
    NXOpen::NXString preferencesPath;

private:
    // Callbacks use the block pointers only once initialize_cb found every block.
    void requireLayout() const;

    // What the enumerations show: the create fields of ways 0 and 2, the rename fields of ways 0 to 2.
    void showCreateLayout(bool single, bool parentWithChildren);
    void showRenameLayout(bool single, bool masterName, bool findReplace);
    void showModeRow(int mode);
    void showEditTypeRow(int editType);
    void showCreateActionsRow(int createAction);

    int createGroups(tag_t parent);
    int createNextNumber();
    int renameGroups();
    int renameOne();
    int renameByFindAndReplace();
    int renameInSequence();

    // The program root, or a group of the program-order tree.
    bool isProgramGroup(tag_t node);
    bool isProgramRoot(tag_t node);
    // Bounds as the integer fields hold them: negative numbers are refused with a message, the
    // rest as createBatchProgramUnderRoot refuses them.
    bool fieldBoundsAccepted(int lower, int upper);
    // Refuses, with a message, bounds that are not increasing or need more digits than the width.
    bool batchBoundsAccepted(std::uint32_t lower, std::uint32_t upper);

    bool layoutComplete_ = false;
};
