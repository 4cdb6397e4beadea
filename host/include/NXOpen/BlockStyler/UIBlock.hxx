// Root of the dialog's blocks. Blocks belong to their dialog; commands keep plain pointers.
#pragma once

#include <memory>

#include "NXOpen/NXString.hxx"
#include "NXOpen/BlockStyler/PropertyList.hxx"

namespace NXOpen {
namespace BlockStyler {

class UIBlock {
public:
    UIBlock(const UIBlock&) = delete;
    UIBlock& operator=(const UIBlock&) = delete;
    virtual ~UIBlock();

    NXString Name() const;   // the block id of the layout
    NXString Type() const;   // the block type name ("String", "Button", "NativeFolderBrowser" ...)
    NXString Label() const;
    void SetLabel(const NXString& label);
    bool Show() const;
    void SetShow(bool show);
    bool Enable() const;
    void SetEnable(bool enable);
    // Gives the block the dialog's input focus.
    void Focus();

    // The caller deletes the list.
    PropertyList* GetProperties();

    // Host side: blocks are made by the dialog from its layout.
    explicit UIBlock(std::unique_ptr<nxhost::BlockState> state);
    nxhost::BlockState& State() { return *state_; }
    const nxhost::BlockState& State() const { return *state_; }

private:
    std::unique_ptr<nxhost::BlockState> state_;
};

}  // namespace BlockStyler
}  // namespace NXOpen
