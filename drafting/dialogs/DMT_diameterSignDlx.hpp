// Diameter and radius symbols: sets the diameter or radius symbol text of the selected drawing
// dimensions (one of a fixed list or the user's own), the symbol's size, aspect, spacing and
// distance from config.dat, and optionally a text before and a text after each dimension.
#pragma once

#include <string>
#include <vector>

#include "NXOpen/NXString.hxx"
#include "NXOpen/Session.hxx"
#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/Enumeration.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Toggle.hxx"
#include "common/Export.hpp"
#include "uf/uf_defs.h"

class ZENTRIK_EXPORT DMT_diameterSignDlx {
public:
    static NXOpen::Session* theSession;
    static NXOpen::UI* theUI;

    DMT_diameterSignDlx();
    ~DMT_diameterSignDlx();
    DMT_diameterSignDlx(const DMT_diameterSignDlx&) = delete;
    DMT_diameterSignDlx& operator=(const DMT_diameterSignDlx&) = delete;

    int Show();

    void initialize_cb();
    void dialogShown_cb();
    int apply_cb();
    int ok_cb();
    int update_cb(NXOpen::BlockStyler::UIBlock* block);
    NXOpen::BlockStyler::PropertyList* GetBlockProperties(const char* blockId);

    // The diameter list for the diameter symbol, the radius list for the radius symbol.
    void UITypeDisplay();
    // The user's own symbol replaces both lists; each appended text field shows with its toggle.
    void UIDefineDisplay();
    void UIPreDisplay();
    void UIPostDisplay();

    // The space between the dimension and its appended text, from config.dat.
    void DIASIGN_set_append_pref(tag_t dimension);
    // Writes the before text (togglePre on) and the after text (togglePost on) on each dimension
    // among the objects, keeping the other side as it was. Answers 0.
    int DIASIGN_addAppenedText(const std::vector<NXOpen::TaggedObject*>& objects);
    // Makes text the one line of the dimension's appended text at location (before or after),
    // adding that place when the dimension has none there. Answers the UF code of the write.
    int DIASIGN_add_append_txt(tag_t dimension, const NXOpen::NXString& text, int location);

    std::string theDlxFileName;
    NXOpen::BlockStyler::BlockDialog* theDialog = nullptr;
    NXOpen::BlockStyler::Group* groupMethod = nullptr;
    NXOpen::BlockStyler::Enumeration* enumType = nullptr;
    NXOpen::BlockStyler::SelectObject* selectionDimension = nullptr;
    NXOpen::BlockStyler::Enumeration* enumDia = nullptr;
    NXOpen::BlockStyler::Enumeration* enumRadius = nullptr;
    NXOpen::BlockStyler::Group* groupDefine = nullptr;
    NXOpen::BlockStyler::Toggle* toggleDefine = nullptr;
    NXOpen::BlockStyler::StringBlock* stringDefine = nullptr;
    NXOpen::BlockStyler::Toggle* togglePre = nullptr;
    NXOpen::BlockStyler::StringBlock* stringPre = nullptr;
    NXOpen::BlockStyler::Toggle* togglePost = nullptr;
    NXOpen::BlockStyler::StringBlock* stringPost = nullptr;

    // The selected dimensions and their tags, in selection order.
    std::vector<NXOpen::TaggedObject*> selectedObjects;
    std::vector<tag_t> selectedTags;

private:
    // Writes the chosen symbol and the configured symbol preferences on one dimension.
    void setSymbol(tag_t dimension, const std::string& ownSymbol);
};
