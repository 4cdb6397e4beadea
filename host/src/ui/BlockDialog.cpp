/*
 * Runs a BlockStyler dialog against a scripted user. UI::CreateDialog builds a BlockDialog from a
 * loaded layout, and the Add...Handler methods store cloned callbacks. Show builds the block tree
 * once and hands control to a Runner. The Runner calls the initialize and dialog-shown callbacks,
 * then pops scripted actions in order, turning each verb into callbacks, value changes or recorded
 * events, until one action closes the dialog or the script ends. A throwing callback becomes a
 * recorded message-box event, a failed action is reported to the scripted user, and any verb
 * beyond the built-in ones comes from the registry that registerDialogAction fills.
 */
#include "NXOpen/BlockStyler/BlockDialog.hxx"

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "NXOpen/NXException.hxx"
#include "NXOpen/UI.hxx"
#include "core/HostState.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/DialogActions.hxx"
#include "ui/DialogLayout.hxx"
#include "ui/ShownBlocks.hxx"

namespace nxhost {

namespace {
// The registry is a function-local static, so it is created on its first call, even when that call
// is a registration made during static initialization in another file.
std::map<std::string, DialogAction>& dialogActions() {
    static std::map<std::string, DialogAction> actions;
    return actions;
}
}  // namespace

// Registering a verb a second time replaces the action stored earlier.
void registerDialogAction(const std::string& verb, DialogAction action) { dialogActions()[verb] = std::move(action); }

// Returns null when no action has that verb; otherwise the pointer points into the registry map.
const DialogAction* findDialogAction(const std::string& verb) {
    auto it = dialogActions().find(verb);
    return it == dialogActions().end() ? nullptr : &it->second;
}

namespace {
// The composite blocks from the top down to the one that holds target; false when none does.
bool holdersOf(NXOpen::BlockStyler::CompositeBlock& from, const NXOpen::BlockStyler::UIBlock& target,
               std::vector<NXOpen::BlockStyler::CompositeBlock*>& holders) {
    // Search is depth-first: from is pushed before its members are searched and popped when none
    // of them leads to target, so on success holders runs from the top block down to target's
    // direct holder. For Top > Group g > String s, the holders of s are {Top, g}.
    holders.push_back(&from);
    for (NXOpen::BlockStyler::UIBlock* member : from.GetBlocks()) {
        if (member == &target) return true;
        if (auto* composite = dynamic_cast<NXOpen::BlockStyler::CompositeBlock*>(member))
            if (holdersOf(*composite, target, holders)) return true;
    }
    holders.pop_back();
    return false;
}
}  // namespace

// Resolves id to a block the scripted user may touch, or throws a runtime_error with a user-facing
// reason. It checks the block itself, then each enclosing composite, then that each holder shows
// the next level down.
NXOpen::BlockStyler::UIBlock& userReachableBlock(NXOpen::BlockStyler::BlockDialog& dialog, const std::string& id) {
    NXOpen::BlockStyler::UIBlock* block = dialog.TopBlock()->FindBlock(id);
    if (!block) throw std::runtime_error("the dialog has no block " + id);
    if (!block->Show()) throw std::runtime_error("block " + id + " is hidden");
    if (!block->Enable()) throw std::runtime_error("block " + id + " is disabled");
    // A block is out of reach while a block that holds it is hidden, disabled or shows another page.
    std::vector<NXOpen::BlockStyler::CompositeBlock*> holders;
    // The result is not needed: FindBlock found block under this same top block, and both searches
    // walk the same members.
    holdersOf(*dialog.TopBlock(), *block, holders);
    // Starts at 1 because holders[0] is the top block, whose Show and Enable are not checked.
    for (std::size_t i = 1; i < holders.size(); ++i) {
        const std::string holder = holders[i]->Name().str();
        if (!holders[i]->Show()) throw std::runtime_error("block " + id + " lies in the hidden block " + holder);
        if (!holders[i]->Enable()) throw std::runtime_error("block " + id + " lies in the disabled block " + holder);
    }
    // Pairs each holder with the next level down. For holders {Top, g} and block s, Top must show
    // g and g must show s. The base CompositeBlock answers true for every member.
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const NXOpen::BlockStyler::UIBlock& member = i + 1 < holders.size() ? *holders[i + 1] : *block;
        if (!holders[i]->ShowsMember(member))
            throw std::runtime_error("block " + id + " is not on the page " + holders[i]->Name().str() + " shows");
    }
    return *block;
}

}  // namespace nxhost

namespace NXOpen {

// The caller owns the returned dialog, which loads its layout by the dialog's name.
BlockStyler::BlockDialog* UI::CreateDialog(const NXString& dialogName) {
    nxhost::faultPoint("UI::CreateDialog");
    return new BlockStyler::BlockDialog(dialogName.str(), nxhost::loadDialogLayout(dialogName.str()));
}

namespace BlockStyler {

namespace {
// Error code of every NXException this file throws for misuse of a dialog.
constexpr int kDialogError = 1070;
}

// Plays the scripted user against one shown dialog until it closes.
class BlockDialog::Runner {
public:
    explicit Runner(BlockDialog& dialog) : dialog_(dialog) {}

    // Initialize runs before dialog-shown, and each is guarded, so a throwing callback is reported
    // and the dialog still runs. Then the first action that yields a response ends the dialog with
    // that response.
    DialogResponse run() {
        guarded("initialize", [&] {
            if (dialog_.initialize_) (*dialog_.initialize_)();
        });
        guarded("dialog shown", [&] {
            if (dialog_.dialogShown_) (*dialog_.dialogShown_)();
        });
        nxhost::ScriptedUser& user = nxhost::user();
        while (!user.empty()) {
            nxhost::UserAction action = user.pop();
            try {
                // An exception fails only this action; the loop goes on with the next one.
                if (auto response = perform(action)) return *response;
            } catch (const std::exception& e) {
                scriptError(action, e.what());
            }
        }
        // A script that runs out, or stops at an action the user could not do, closes the dialog,
        // so nothing can wait forever.
        return DialogResponseClose;
    }

private:
    // Returns a response when the action closed the dialog.
    std::optional<DialogResponse> perform(const nxhost::UserAction& action) {
        const std::string& verb = action.verb;
        // OK prefers the OK callback and falls back to Apply. With neither, result stays 0 and the
        // dialog closes with OK. A nonzero result keeps the dialog open, and that includes the 1
        // that guardedResult returns for a throwing callback.
        if (verb == "ok") {
            int result = 0;
            if (dialog_.ok_)
                result = guardedResult("OK", [&] { return (*dialog_.ok_)(); });
            else if (dialog_.apply_)
                result = guardedResult("apply", [&] { return (*dialog_.apply_)(); });
            if (result == 0) return DialogResponseOk;
            return std::nullopt;
        }
        if (verb == "apply") {
            // Unlike ok, apply without a callback is a script error, and apply never closes the
            // dialog, whatever the callback returns.
            if (!dialog_.apply_) throw std::runtime_error("the dialog has no Apply button");
            guardedResult("apply", [&] { return (*dialog_.apply_)(); });
            return std::nullopt;
        }
        if (verb == "cancel") return DialogResponseCancel;
        if (verb == "close") return DialogResponseClose;
        if (verb == "set") {
            // args.at(0) throws std::out_of_range when no block id follows the verb, and run
            // reports that as a script error.
            UIBlock& block = nxhost::userReachableBlock(dialog_, action.args.at(0));
            const nxhost::BlockType* type = nxhost::findBlockType(block.Type().str());
            // Either a type name missing from the registry or a type without userSet means the
            // block takes no value.
            if (!type || !type->userSet) throw std::runtime_error("block " + block.Name().str() + " takes no value");
            try {
                type->userSet(block, std::vector<std::string>(action.args.begin() + 1, action.args.end()));
            } catch (const std::exception& e) {
                // Puts the block's name before the type's reason, e.g. "block name takes exactly
                // one value".
                throw std::runtime_error("block " + block.Name().str() + " " + e.what());
            }
            // Update runs only after the value is stored, so the callback sees the new value.
            notifyChanged(&block);
            return std::nullopt;
        }
        if (verb == "press") {
            UIBlock& block = nxhost::userReachableBlock(dialog_, action.args.at(0));
            if (block.Type().str() != "Button") throw std::runtime_error("block " + block.Name().str() + " is not a button");
            // A press changes nothing in the block; it only calls the update callback with the
            // button.
            notifyChanged(&block);
            return std::nullopt;
        }
        // Without arguments, show lists the whole tree; with an id, it reports all properties of
        // one block.
        if (verb == "show" && action.args.empty()) {
            showAll(*dialog_.TopBlock(), 0);
            return std::nullopt;
        }
        if (verb == "show") {
            UIBlock* block = dialog_.TopBlock()->FindBlock(action.args.at(0));
            if (!block) throw std::runtime_error("the dialog has no block " + action.args.at(0));
            std::string text = block->Type().str();
            // Properties come out in std::map order, which is sorted by name, so Enable comes
            // before Label and Label before Show.
            for (const auto& [name, value] : block->State().properties())
                text += " " + name + "=" + nxhost::formatProperty(value);
            if (dialog_.FocusedBlock() == block) text += " (has the input focus)";
            nxhost::recordEvent({nxhost::EventKind::BlockProperties, block->Name().str(), text, 0});
            nxhost::recordShownBlock(dialog_.name_, *block);
            return std::nullopt;
        }
        // Registered verbs are tried only after every built-in verb, so a registered "ok", "set"
        // or "show" is never reached.
        if (const nxhost::DialogAction* handler = nxhost::findDialogAction(verb)) {
            // The context lets a registered action fire the update callback and run other
            // callbacks guarded, the same way built-in verbs do.
            nxhost::DialogContext context{dialog_, [this](UIBlock* block) { notifyChanged(block); },
                                          [this](const char* callback, const std::function<void()>& call) { guarded(callback, call); }};
            (*handler)(context, action);
            return std::nullopt;
        }
        throw std::runtime_error("\"" + verb + "\" is not something a user can do in this dialog");
    }

    // "show" alone: every block of the dialog, nested as the layout holds them, with its type,
    // label and value, so a script writer learns the ids without reading the layout file.
    void showAll(CompositeBlock& composite, std::size_t depth) {
        // Only these properties are printed after the label, in this order; every other property
        // appears only through show with an id.
        static const char* const valueProperties[] = {"Value", "Path", "SelectedItemStrings", "SelectedObjects", "CurrentStep", "ActivePage"};
        for (UIBlock* block : composite.GetBlocks()) {
            const auto& properties = block->State().properties();
            // Indents two spaces per nesting level, so a member of a top-level group starts with
            // two spaces.
            std::string text = std::string(depth * 2, ' ') + block->Name().str() + ": " + block->Type().str();
            if (auto label = properties.find("Label"); label != properties.end())
                text += " " + nxhost::formatProperty(label->second);
            for (const char* name : valueProperties)
                if (auto value = properties.find(name); value != properties.end())
                    text += " " + std::string(name) + "=" + nxhost::formatProperty(value->second);
            if (!block->Show()) text += " (hidden)";
            if (!block->Enable()) text += " (disabled)";
            // Recorded under the dialog's name, whereas show with an id records under the block's
            // name.
            nxhost::recordEvent({nxhost::EventKind::BlockProperties, dialog_.name_, text, 0});
            if (auto* inner = dynamic_cast<CompositeBlock*>(block)) showAll(*inner, depth + 1);
        }
    }

    void notifyChanged(UIBlock* block) {
        // Update's return value is dropped; guardedResult is used here only to report a throwing
        // callback.
        if (dialog_.update_) guardedResult("update", [&] { return (*dialog_.update_)(block); });
    }

    void scriptError(const nxhost::UserAction& action, const std::string& why) {
        // The failure carries the action's script line so a script writer can find it.
        nxhost::user().fail(dialog_.name_, action.verb + ": " + why, action.line);
    }

    // An exception that escapes a callback reaches the host, which reports it and keeps the dialog.
    template <typename Function>
    void guarded(const char* callback, Function&& function) {
        // Wraps a void callback so it returns 0 on success and shares guardedResult's reporting.
        guardedResult(callback, [&] {
            function();
            return 0;
        });
    }

    template <typename Function>
    int guardedResult(const char* callback, Function&& function) {
        // On any exception the failure is recorded as a "Block UI Styler" message box and 1 is
        // returned instead of propagating; this is why ok treats a throwing callback as a refused
        // OK.
        std::string failure;
        try {
            return function();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
        nxhost::recordEvent({nxhost::EventKind::MessageBox, "Block UI Styler",
                             std::string("The ") + callback + " callback of " + dialog_.name_ + " failed: " + failure, 0});
        return 1;
    }

    // Refers to the dialog without owning it; a Runner exists only inside Show.
    BlockDialog& dialog_;
};

// Counts the dialog as alive until its destructor runs. Blocks are not built here, so TopBlock
// throws until Show.
BlockDialog::BlockDialog(std::string name, std::shared_ptr<const nxhost::DialogLayout> layout)
    : name_(std::move(name)), layout_(std::move(layout)) {
    ++nxhost::state().aliveDialogs;
    nxhost::recordEvent({nxhost::EventKind::DialogCreated, name_, "", 0});
}

BlockDialog::~BlockDialog() { --nxhost::state().aliveDialogs; }

BlockDialog::DialogResponse BlockDialog::Show() {
    nxhost::faultPoint("BlockDialog::Show");
    // A dialog can be shown only once; a second Show throws before anything is built or recorded.
    if (shown_) throw NXException(kDialogError, "The dialog " + name_ + " has been shown already");
    shown_ = true;
    // Blocks are built only now, so TopBlock and GetBlockProperties work from here on, including
    // inside the initialize callback.
    top_ = layout_->build(this);
    std::string handlers;
    // Handlers are joined in registration order, e.g. "initialize,update,ok". A handler added
    // twice appears twice.
    for (const std::string& handler : handlerOrder_) handlers += (handlers.empty() ? "" : ",") + handler;
    nxhost::recordEvent({nxhost::EventKind::DialogShown, name_, handlers, 0});
    DialogResponse response = Runner(*this).run();
    static const char* const names[] = {"", "OK", "Cancel", "Close"};
    nxhost::recordEvent({nxhost::EventKind::DialogClosed, name_, names[response], 0});
    return response;
}

CompositeBlock* BlockDialog::TopBlock() const {
    // Before Show there is no tree, so every lookup that goes through TopBlock throws.
    if (!top_) throw NXException(kDialogError, "The dialog " + name_ + " has no blocks until it is shown");
    return top_.get();
}

PropertyList* BlockDialog::GetBlockProperties(const char* blockId) const {
    // A null id is searched as the empty name. The returned list is newly allocated by
    // GetProperties.
    UIBlock* block = TopBlock()->FindBlock(blockId ? blockId : "");
    if (!block) throw NXException(kDialogError, std::string("The dialog ") + name_ + " has no block " + (blockId ? blockId : ""));
    return block->GetProperties();
}

void BlockDialog::AddApplyHandler(const Apply& callback) {
    // A second call replaces the stored clone, but its name is still appended to handlerOrder_
    // again.
    apply_.reset(callback.Clone());
    handlerOrder_.push_back("apply");
}
void BlockDialog::AddOkHandler(const Ok& callback) {
    ok_.reset(callback.Clone());
    handlerOrder_.push_back("ok");
}
void BlockDialog::AddUpdateHandler(const Update& callback) {
    update_.reset(callback.Clone());
    handlerOrder_.push_back("update");
}
void BlockDialog::AddFilterHandler(const Filter& callback) {
    filter_.reset(callback.Clone());
    handlerOrder_.push_back("filter");
}
void BlockDialog::AddInitializeHandler(const Initialize& callback) {
    initialize_.reset(callback.Clone());
    handlerOrder_.push_back("initialize");
}
void BlockDialog::AddDialogShownHandler(const DialogShown& callback) {
    dialogShown_.reset(callback.Clone());
    handlerOrder_.push_back("dialogShown");
}

bool BlockDialog::Accepts(UIBlock* block, TaggedObject* object) const {
    // With no filter, every object is accepted; otherwise only a filter result of exactly 1
    // accepts.
    return !filter_ || (*filter_)(block, object) == 1;
}

}  // namespace BlockStyler
}  // namespace NXOpen
