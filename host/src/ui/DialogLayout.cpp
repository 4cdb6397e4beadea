/*
 * Reads dialog layout XML files into a tree of BlockSpec records, checking each block, property
 * and value against the registered block types, and later turns that tree into live blocks.
 * loadDialogLayout checks the bare name, searches the folders from dialogFolders in order, and
 * passes the first regular file it finds to readDialogLayout. readDialogLayout walks the <dialog>
 * children through parseBlock, which calls parseValue for each property. Every fault goes through
 * layoutFault, so a refused file is both recorded as an event and thrown. DialogLayout::build then
 * makes BlockState-backed blocks under one top-level composite.
 */
#include "ui/DialogLayout.hxx"

#include <sys/stat.h>
#include <tinyxml.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>

#include "NXOpen/NXException.hxx"
#include "nxhost/HostEvents.hxx"
#include "ui/BlockTypes.hxx"
#include "xmltext/XmlText.hpp"

#ifndef NXHOST_DEFAULT_LAYOUT_DIR
#define NXHOST_DEFAULT_LAYOUT_DIR "layouts"
#endif

namespace nxhost {

namespace {
constexpr int kLayoutError = 1060;

// Records a FileRefused event before throwing, so the event log names the path and the reason even
// when a caller catches the exception.
[[noreturn]] void layoutFault(const std::string& path, const std::string& why) {
    nxhost::recordEvent({nxhost::EventKind::FileRefused, path, why});
    throw NXOpen::NXException(kLayoutError, "Dialog layout " + path + ": " + why);
}

// A 32-bit whole number written out in full: "12abc" and "" are none.
std::optional<int> wholeNumber(const std::string& text) {
    // strtol skips leading blanks and stops at the first character that is not a digit, so end is
    // compared with the terminator: for "12abc" it points at 'a'. errno is cleared first because
    // strtol only sets it and never resets it.
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed because strtol on "" also leaves end at the terminator.
    // "3000000000" fails the range test where long has 64 bits and the errno test where it has 32.
    if (text.empty() || *end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// Produces the same variant alternative as the declared default, so each property keeps its type.
// Every rejected value ends in layoutFault.
PropertyValue parseValue(const std::string& path, const BlockSpec& block, const std::string& name,
                         const PropertyValue& declared, const TiXmlElement& element) {
    const char* attribute = element.Attribute("value");
    const char* body = element.GetText();
    // A value attribute wins over the element's text. With neither, the text is empty, which only
    // a string property accepts; a list reads its <item> children instead.
    const std::string text = attribute ? attribute : (body ? body : "");
    const std::string where = "block " + block.id + " property " + name;
    // The declared default's value is never used: only its index picks the parser.
    switch (declared.index()) {
        case 0:
            if (text == "true") return true;
            if (text == "false") return false;
            layoutFault(path, where + ": \"" + text + "\" is not true or false");
        case 1: {
            const std::optional<int> value = wholeNumber(text);
            if (!value) layoutFault(path, where + ": \"" + text + "\" is not an integer");
            return *value;
        }
        case 2: {
            char* end = nullptr;
            double value = std::strtod(text.c_str(), &end);
            // As with whole numbers, strtod leaves end at the terminator for "", so the empty case
            // needs its own test. "2.5x" fails on the x.
            if (text.empty() || *end != '\0') layoutFault(path, where + ": \"" + text + "\" is not a number");
            return value;
        }
        case 3:
            return text;
        case 4: {
            std::vector<std::string> items;
            // Each child must be an <item>. An empty <item/> adds an empty string, and a property
            // with no children gives an empty list.
            for (const TiXmlElement* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
                if (item->ValueStr() != "item") layoutFault(path, where + ": <" + item->ValueStr() + "> is not <item>");
                items.push_back(item->GetText() ? item->GetText() : "");
            }
            return items;
        }
        case 5:
            layoutFault(path, where + ": objects are selected by the user, not by the layout");
        case 7: {
            // Whole numbers separated by commas: "36" or "36,1".
            IntegerList integers;
            // Each piece between commas must be a whole number. "36,1" reads "36" and then "1",
            // while "36," and "" end on an empty piece that wholeNumber refuses.
            std::size_t start = 0;
            while (true) {
                const std::size_t comma = text.find(',', start);
                const std::optional<int> value =
                    wholeNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (!value) layoutFault(path, where + ": \"" + text + "\" is not whole numbers separated by commas");
                integers.push_back(*value);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            return integers;
        }
        default: {
            // Three numbers separated by commas: "0,0,1".
            Triple triple{};
            // Each strtod must move end past the cursor, and the first two numbers must be
            // followed by a comma. "0,0,1" passes, "0,0" fails at the missing second comma, and
            // "0,0,1,2" fails at the leftover ",2".
            const char* cursor = text.c_str();
            for (std::size_t i = 0; i < triple.size(); ++i) {
                char* end = nullptr;
                triple[i] = std::strtod(cursor, &end);
                if (end == cursor) layoutFault(path, where + ": \"" + text + "\" is not three numbers x,y,z");
                cursor = end;
                if (i + 1 < triple.size()) {
                    if (*cursor != ',') layoutFault(path, where + ": \"" + text + "\" is not three numbers x,y,z");
                    ++cursor;
                }
            }
            if (*cursor != '\0') layoutFault(path, where + ": \"" + text + "\" is not three numbers x,y,z");
            return triple;
        }
    }
}

// Parses one <block> element and, recursively, its members. The ids set is shared across the whole
// document, so an id must be unique at every depth, not just among siblings.
BlockSpec parseBlock(const std::string& path, const TiXmlElement& element, std::set<std::string>& ids) {
    BlockSpec block;
    const char* id = element.Attribute("id");
    const char* type = element.Attribute("type");
    if (!id || !*id) layoutFault(path, "a block has no id");
    block.id = id;
    if (!type) layoutFault(path, "block " + block.id + " has no type");
    block.type = type;
    if (!ids.insert(block.id).second) layoutFault(path, "block id " + block.id + " is used twice");
    const BlockType* known = findBlockType(block.type);
    if (!known) layoutFault(path, "block " + block.id + " has the unknown type " + block.type);

    // Every type takes Label, Show and Enable besides its registered properties, and each default
    // fixes the type parseValue must produce. declaredValue returns the first match, so these
    // three win over any registered property with the same name.
    std::vector<std::pair<std::string, PropertyValue>> declared = {
        {"Label", std::string()}, {"Show", true}, {"Enable", true}};
    declared.insert(declared.end(), known->properties.begin(), known->properties.end());
    auto declaredValue = [&](const std::string& name) -> const PropertyValue* {
        for (const auto& property : declared)
            if (property.first == name) return &property.second;
        return nullptr;
    };
    // The label attribute stands for a Label property and is stored first, so any <property>
    // elements come after it in the list.
    if (const char* label = element.Attribute("label")) block.properties.emplace_back("Label", std::string(label));

    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->ValueStr() == "property") {
            const char* name = child->Attribute("name");
            if (!name) layoutFault(path, "block " + block.id + " has a property without a name");
            const PropertyValue* value = declaredValue(name);
            if (!value) layoutFault(path, "block " + block.id + " (" + block.type + ") has no property " + name);
            block.properties.emplace_back(name, parseValue(path, block, name, *value, *child));
        } else if (child->ValueStr() == "block") {
            // Only types registered as composite may nest blocks, and nested members are checked
            // against the same ids set.
            if (!known->composite) layoutFault(path, "block " + block.id + " (" + block.type + ") cannot hold blocks");
            block.members.push_back(parseBlock(path, *child, ids));
        } else {
            layoutFault(path, "unexpected element <" + child->ValueStr() + "> in block " + block.id);
        }
    }
    // A block that shows one member at a time starts on one of its members.
    for (const auto& [name, value] : block.properties)
        if (name == "CurrentStep" && std::get<int>(value) != 0 &&
            (std::get<int>(value) < 0 || static_cast<std::size_t>(std::get<int>(value)) >= block.members.size()))
            layoutFault(path, "block " + block.id + " starts on step " + std::to_string(std::get<int>(value)) + ", but has " +
                                  std::to_string(block.members.size()) + " steps");
    // A CurrentStep of 0 passes even with no members. Any other value must index a member, so 2
    // with two members was refused above.
    return block;
}

// The state declares the common properties and the type's defaults first, then assigns the
// layout's values in file order, so each value the layout gives replaces its default.
std::unique_ptr<NXOpen::BlockStyler::UIBlock> buildBlock(const BlockSpec& spec, NXOpen::BlockStyler::BlockDialog* dialog) {
    // The type was checked when the spec was parsed, and the lookup relies on that.
    const BlockType& type = *findBlockType(spec.type);
    auto state = std::make_unique<BlockState>(spec.id, spec.type, dialog);
    state->declare("Label", std::string());
    state->declare("Show", true);
    state->declare("Enable", true);
    for (const auto& [name, initial] : type.properties) state->declare(name, initial);
    for (const auto& [name, value] : spec.properties) state->assign(name, value);
    std::unique_ptr<NXOpen::BlockStyler::UIBlock> block = type.make(std::move(state));
    // Members are attached only when the block the factory made is a CompositeBlock, and each
    // member is built with the same dialog.
    if (auto* composite = dynamic_cast<NXOpen::BlockStyler::CompositeBlock*>(block.get()))
        for (const BlockSpec& member : spec.members) composite->AddMember(buildBlock(member, dialog));
    return block;
}

// stat follows symbolic links. A missing path, a directory or any other non-regular file counts as
// absent, so the search moves on to the next folder.
bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace

// Wraps the top blocks in one composite with an empty id and type Dialog whose Label is the layout
// title, so the whole dialog is a single tree.
std::unique_ptr<NXOpen::BlockStyler::CompositeBlock> DialogLayout::build(NXOpen::BlockStyler::BlockDialog* dialog) const {
    auto state = std::make_unique<BlockState>("", "Dialog", dialog);
    state->declare("Label", title);
    state->declare("Show", true);
    state->declare("Enable", true);
    auto top = std::make_unique<NXOpen::BlockStyler::CompositeBlock>(std::move(state));
    for (const BlockSpec& spec : blocks) top->AddMember(buildBlock(spec, dialog));
    return top;
}

// Splits on colons and drops empty pieces: "a::b:" gives a and b, and a value of only colons gives
// no folders. An unset or empty variable gives only the default folder.
std::vector<std::string> dialogFolders() {
    std::vector<std::string> folders;
    const char* configured = std::getenv("NXHOST_DIALOG_DIRS");
    if (configured && *configured) {
        std::stringstream list(configured);
        std::string folder;
        while (std::getline(list, folder, ':'))
            if (!folder.empty()) folders.push_back(folder);
    } else {
        folders.push_back(NXHOST_DEFAULT_LAYOUT_DIR);
    }
    return folders;
}

std::shared_ptr<const DialogLayout> readDialogLayout(const std::string& path, const std::string& name) {
    TiXmlDocument document;
    // A non-empty reason from xmltext::load is treated as a failure to read.
    if (const std::string why = xmltext::load(path, document); !why.empty()) layoutFault(path, "not readable XML (" + why + ")");
    const TiXmlElement* root = document.RootElement();
    if (!root || root->ValueStr() != "dialog") layoutFault(path, "the root element is not <dialog>");

    auto layout = std::make_shared<DialogLayout>();
    layout->name = name;
    layout->path = path;
    layout->title = root->Attribute("title") ? root->Attribute("title") : "";
    std::set<std::string> ids;
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->ValueStr() != "block") layoutFault(path, "unexpected element <" + child->ValueStr() + "> in <dialog>");
        layout->blocks.push_back(parseBlock(path, *child, ids));
    }
    return layout;
}

// Names holding a slash, and the names "." and "..", are refused so the lookup stays inside the
// searched folders. The first folder holding a regular file of that name wins.
std::shared_ptr<const DialogLayout> loadDialogLayout(const std::string& dialogName) {
    // The host finds layouts by their bare name; a name with a folder in it is not a layout name.
    if (dialogName.empty() || dialogName.find('/') != std::string::npos || dialogName == "." || dialogName == "..")
        throw NXOpen::NXException(kLayoutError, "\"" + dialogName + "\" is not a dialog layout file name");
    std::string searched;
    for (const std::string& folder : dialogFolders()) {
        const std::string path = folder + "/" + dialogName;
        if (isRegularFile(path)) return readDialogLayout(path, dialogName);
        searched += (searched.empty() ? "" : ", ") + folder;
    }
    // This point is reached both when no folder has the file and when the folder list is empty.
    nxhost::recordEvent({nxhost::EventKind::FileRefused, dialogName, "no such dialog layout file in " + searched});
    throw NXOpen::NXException(kLayoutError, "Cannot find the dialog layout file " + dialogName);
}

}  // namespace nxhost
