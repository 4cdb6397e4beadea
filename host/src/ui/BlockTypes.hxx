// The block types the stand-in knows: their type names, properties, how a block is made and how
// the scripted user sets its value. Areas of the stand-in register the types they add.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NXOpen/BlockStyler/UIBlock.hxx"
#include "ui/BlockState.hxx"

namespace nxhost {

struct BlockType {
    std::string name;  // what UIBlock::Type() answers
    bool composite = false;
    // Properties beyond Label, Show and Enable, with their initial values.
    std::vector<std::pair<std::string, PropertyValue>> properties;
    std::function<std::unique_ptr<NXOpen::BlockStyler::UIBlock>(std::unique_ptr<BlockState>)> make;
    // The scripted user's "set BLOCK VALUE..."; empty when the block takes no value.
    // Throws std::exception with a user-facing reason for a value the block cannot take.
    std::function<void(NXOpen::BlockStyler::UIBlock&, const std::vector<std::string>&)> userSet;
};

void registerBlockType(BlockType type);
const BlockType* findBlockType(const std::string& name);

// Registers a block type when the host library loads; one per block type's source file:
//   static const nxhost::BlockTypeRegistrar registrar({"Label", false, {...}, makeBlock<Label>, nullptr});
struct BlockTypeRegistrar {
    explicit BlockTypeRegistrar(BlockType type) { registerBlockType(std::move(type)); }
};

template <typename Block>
std::unique_ptr<NXOpen::BlockStyler::UIBlock> makeBlock(std::unique_ptr<BlockState> state) {
    return std::make_unique<Block>(std::move(state));
}

}  // namespace nxhost
