#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NXOpen/Callback.hxx"
#include "NXOpen/NXString.hxx"
#include "NXOpen/TaggedObject.hxx"
#include "NXOpen/BlockStyler/CompositeBlock.hxx"
#include "NXOpen/BlockStyler/PropertyList.hxx"

namespace nxhost {
class DialogLayout;
}

namespace NXOpen {
namespace BlockStyler {

// A dialog built from a layout file. Show() runs it modally: the scripted user plays the user.
class BlockDialog {
public:
    enum DialogResponse { DialogResponseInvalid = 0, DialogResponseOk, DialogResponseCancel, DialogResponseClose };

    typedef Callback<int()> Apply;
    typedef Callback<int()> Ok;
    typedef Callback<int(UIBlock*)> Update;
    typedef Callback<int(UIBlock*, TaggedObject*)> Filter;
    typedef Callback<void()> Initialize;
    typedef Callback<void()> DialogShown;

    BlockDialog(std::string name, std::shared_ptr<const nxhost::DialogLayout> layout);
    BlockDialog(const BlockDialog&) = delete;
    BlockDialog& operator=(const BlockDialog&) = delete;
    ~BlockDialog();

    DialogResponse Show();
    CompositeBlock* TopBlock() const;
    // The caller deletes the list; throws NXException when no block has that id.
    PropertyList* GetBlockProperties(const char* blockId) const;

    void AddApplyHandler(const Apply& callback);
    void AddOkHandler(const Ok& callback);
    void AddUpdateHandler(const Update& callback);
    void AddFilterHandler(const Filter& callback);
    void AddInitializeHandler(const Initialize& callback);
    void AddDialogShownHandler(const DialogShown& callback);

    // Host side.
    const std::string& LayoutName() const { return name_; }
    const std::vector<std::string>& HandlerOrder() const { return handlerOrder_; }
    // Asks the filter handler, when there is one; objects are accepted without one.
    bool Accepts(UIBlock* block, TaggedObject* object) const;
    // The block that last took the input focus (UIBlock::Focus), null before any did.
    UIBlock* FocusedBlock() const { return focused_; }
    void SetFocusedBlock(UIBlock* block) { focused_ = block; }

private:
    class Runner;
    friend class Runner;

    std::string name_;
    std::shared_ptr<const nxhost::DialogLayout> layout_;
    std::unique_ptr<CompositeBlock> top_;
    std::vector<std::string> handlerOrder_;
    std::unique_ptr<Apply> apply_;
    std::unique_ptr<Ok> ok_;
    std::unique_ptr<Update> update_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Initialize> initialize_;
    std::unique_ptr<DialogShown> dialogShown_;
    bool shown_ = false;
    UIBlock* focused_ = nullptr;
};

}  // namespace BlockStyler
}  // namespace NXOpen
