/*
 * Implements the TabControl block, whose pages are its member blocks, and the scripted "tab"
 * action that brings a page to the front. The active page is an index into the members, stored
 * under "ActivePage". SetActivePage checks that index against the member count, and ShowsMember
 * shows no page when the index is out of range. The action finds the page, checks that it can be
 * clicked, and notifies the dialog only when the front page really changes.
 */
#include "NXOpen/BlockStyler/TabControl.hxx"

#include <stdexcept>

#include "NXOpen/NXException.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/DialogActions.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

int TabControl::ActivePage() const { return State().get<int>("ActivePage"); }

void TabControl::SetActivePage(int page) {
    // PageCount is the member count, so with three pages only 0, 1 and 2 are accepted.
    if (page < 0 || page >= PageCount())
        throw NXException(nxhost::kPropertyError, "Tab control " + State().id() + " has no page " + std::to_string(page) +
                                                      " (it has " + std::to_string(PageCount()) + ")");
    State().set("ActivePage", page);
}

int TabControl::PageCount() const { return static_cast<int>(GetBlocks().size()); }
bool TabControl::RetainValue() const { return State().get<bool>("RetainValue"); }
void TabControl::SetRetainValue(bool retain) { State().set("RetainValue", retain); }

bool TabControl::ShowsMember(const UIBlock& member) const {
    const std::vector<UIBlock*> pages = GetBlocks();
    const int active = ActivePage();
    return active >= 0 && static_cast<std::size_t>(active) < pages.size() && pages[static_cast<std::size_t>(active)] == &member;
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::TabControl;
using NXOpen::BlockStyler::UIBlock;

// "tab BLOCK PAGE": PAGE is the page's block id or its number. Clicking the page that is already
// in front changes nothing and calls no handler.
void userTab(DialogContext& context, const UserAction& action) {
    if (action.args.size() != 2) throw std::runtime_error("tab takes a tab control and a page");
    UIBlock& block = userReachableBlock(context.dialog, action.args[0]);
    auto* tabs = dynamic_cast<TabControl*>(&block);
    if (!tabs) throw std::runtime_error("block " + action.args[0] + " is not a tab control");
    const std::vector<UIBlock*> pages = tabs->GetBlocks();
    int page = -1;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->Name().str() == action.args[1]) page = static_cast<int>(i);
    if (page < 0) {
        try {
            // The word is read as a number only when no page has that name, and it counts from 0:
            // "tab T 1" picks the second page.
            page = parseUserInteger(action.args[1]);
        } catch (const std::exception&) {
            throw std::runtime_error("tab control " + action.args[0] + " has no page " + action.args[1]);
        }
        if (page < 0 || page >= tabs->PageCount())
            throw std::runtime_error("tab control " + action.args[0] + " has no page " + action.args[1]);
    }
    const UIBlock& chosen = *pages[static_cast<std::size_t>(page)];
    // These checks come before the same-page test, so clicking a hidden or disabled page fails
    // even when it is already in front.
    if (!chosen.Show()) throw std::runtime_error("page " + chosen.Name().str() + " is hidden");
    if (!chosen.Enable()) throw std::runtime_error("page " + chosen.Name().str() + " is disabled");
    if (page == tabs->ActivePage()) return;
    tabs->SetActivePage(page);
    context.notifyChanged(tabs);
}

const BlockTypeRegistrar registrar(
    {"TabControl", true, {{"ActivePage", 0}, {"RetainValue", true}}, makeBlock<TabControl>, nullptr});
const bool tabVerbRegistered = (registerDialogAction("tab", userTab), true);
}  // namespace
}  // namespace nxhost
