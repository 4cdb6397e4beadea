/*
 * Keeps a name-keyed registry of block types, built on first use from the built-in types.
 * registerBlockType replaces any entry that has the same name. The scripted user's set reaches a
 * type's userSet, and String and NativeFolderBrowser blocks accept exactly one value through it.
 */
#include "ui/BlockTypes.hxx"

#include <map>
#include <stdexcept>

#include "NXOpen/BlockStyler/Button.hxx"
#include "NXOpen/BlockStyler/Explorer.hxx"
#include "NXOpen/BlockStyler/FolderSelection.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "NXOpen/BlockStyler/Tree.hxx"

namespace nxhost {

namespace {
using namespace NXOpen::BlockStyler;
using Values = std::vector<std::string>;

std::string oneValue(const Values& values) {
    // For example, "set name a b" fails with "takes exactly one value".
    if (values.size() != 1) throw std::runtime_error("takes exactly one value");
    return values.front();
}

std::map<std::string, BlockType> builtInTypes() {
    std::map<std::string, BlockType> types;
    // emplace keeps the first entry for a name, unlike registerBlockType, which overwrites.
    auto add = [&](BlockType type) { types.emplace(type.name, std::move(type)); };
    add({"Group", true, {{"Expanded", true}}, makeBlock<Group>, nullptr});
    add({"Explorer", true, {}, makeBlock<Explorer>, nullptr});
    add({"Button", false, {{"Bitmap", std::string()}}, makeBlock<Button>, nullptr});
    add({"String", false, {{"Value", std::string()}, {"ListItems", std::vector<std::string>()}}, makeBlock<StringBlock>,
         [](UIBlock& block, const Values& values) { static_cast<StringBlock&>(block).SetValue(oneValue(values)); }});
    add({"NativeFolderBrowser", false, {{"Path", std::string()}}, makeBlock<FolderSelection>,
         [](UIBlock& block, const Values& values) { static_cast<FolderSelection&>(block).SetPath(oneValue(values)); }});
    add({"Tree", false, {{"ShowHeader", true}}, makeBlock<Tree>, nullptr});
    return types;
}

std::map<std::string, BlockType>& registry() {
    // Built on the first call, so registrations made from other files' static initializers find
    // the built-ins already present.
    static std::map<std::string, BlockType> types = builtInTypes();
    return types;
}
}  // namespace

void registerBlockType(BlockType type) { registry()[type.name] = std::move(type); }

const BlockType* findBlockType(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

}  // namespace nxhost
