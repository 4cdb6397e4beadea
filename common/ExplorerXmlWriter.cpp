#include "common/ExplorerXmlWriter.hpp"

#include <tinyxml.h>

#include <optional>

#include "NXOpen/BlockStyler/FolderSelection.hxx"
#include "NXOpen/BlockStyler/Group.hxx"
#include "NXOpen/BlockStyler/StringBlock.hxx"
#include "common/ReplacementFile.hpp"
#include "xmltext/XmlCharacters.hpp"

namespace zentrik {

namespace {
using namespace NXOpen::BlockStyler;

// The attribute value a member gives, or nothing for a member type the file does not carry.
std::optional<std::string> memberValue(UIBlock& member, ExplorerMembers members) {
    const std::string type = member.Type().str();
    if (type == "String") return static_cast<StringBlock&>(member).Value().str();
    if (members == ExplorerMembers::TextOnly) return std::nullopt;
    if (type == "Button") return member.Label().str();
    if (type == "NativeFolderBrowser") return static_cast<FolderSelection&>(member).Path().str();
    return std::nullopt;
}
}  // namespace

bool writeExplorerXml(Explorer& explorer, const std::string& path, const char* rootElement, ExplorerMembers members) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement(rootElement);
    document.LinkEndChild(root);

    for (UIBlock* groupBlock : explorer.GetBlocks()) {
        auto* group = dynamic_cast<CompositeBlock*>(groupBlock);
        if (group == nullptr) return false;  // an explorer holds groups; anything else is a broken layout
        auto* element = new TiXmlElement(group->Name().str());
        root->LinkEndChild(element);
        for (UIBlock* member : group->GetBlocks()) {
            std::optional<std::string> value = memberValue(*member, members);
            if (value) {
                // TinyXML would write a control character as a reference XML does not allow, and
                // U+FFFE or U+FFFF as it stands: the file would not read again.
                element->SetAttribute(member->Name().str(), xmltext::xmlCharactersOnly(*value));
            } else if (members == ExplorerMembers::TextOnly) {
                return false;
            }
        }
    }

    TiXmlPrinter printer;
    document.Accept(&printer);
    return writeFileAtomically(path, printer.Str());
}

}  // namespace zentrik
