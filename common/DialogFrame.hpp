// The pieces every dialog command shares: the "Block Styler" error box around callbacks, block
// lookup by id that reports what the layout lacks, and the command's run by the entry.
#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "NXOpen/UI.hxx"
#include "NXOpen/BlockStyler/BlockDialog.hxx"

namespace zentrik {

// The error box a dialog command shows for a standard exception.
void showBlockStylerError(NXOpen::UI* ui, const std::exception& error);

// Runs a callback body; a standard exception is shown in the "Block Styler" box and the callback
// answers `onError`. Anything else passes on to the host.
template <typename Result, typename Body>
Result guardCallback(NXOpen::UI* ui, Result onError, Body&& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        showBlockStylerError(ui, error);
        return onError;
    }
}

template <typename Body>
void guardCallback(NXOpen::UI* ui, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        showBlockStylerError(ui, error);
    }
}

// Looks blocks up by id for initialize_cb. A block the layout lacks, or has with another type,
// stays null and is remembered; reportMissing() then throws one error naming them all.
class BlockLookup {
public:
    explicit BlockLookup(NXOpen::BlockStyler::BlockDialog* dialog) : dialog_(dialog) {}

    template <typename Block>
    Block* find(const char* blockId, const char* typeName) {
        auto* block = dynamic_cast<Block*>(dialog_->TopBlock()->FindBlock(blockId));
        if (block == nullptr) missing_.push_back(std::string(blockId) + " (" + typeName + ")");
        return block;
    }

    // Throws std::runtime_error when a lookup failed.
    void reportMissing() const;

private:
    NXOpen::BlockStyler::BlockDialog* dialog_;
    std::vector<std::string> missing_;
};

// A block a callback needs: a null pointer (the layout lacked it) becomes an error instead of a crash.
template <typename Block>
Block& requireBlock(Block* block, const char* blockId) {
    if (block == nullptr) throw std::runtime_error(std::string("The dialog has no block ") + blockId);
    return *block;
}

// A dialog command run by an entry: created, shown, released on every path.
template <typename Command>
void runDialogCommand() {
    auto command = std::make_unique<Command>();
    command->Show();
}

// The same for the rows that catch their own standard exceptions in the "Block Styler" box.
template <typename Command>
void runGuardedDialogCommand() {
    std::unique_ptr<Command> command;
    try {
        command = std::make_unique<Command>();
        command->Show();
    } catch (const std::exception& error) {
        showBlockStylerError(Command::theUI ? Command::theUI : NXOpen::UI::GetUI(), error);
    }
}

}  // namespace zentrik
