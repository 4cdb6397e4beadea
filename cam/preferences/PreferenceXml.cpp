/*
 * Reads and edits the preferences XML through TinyXML. Each public call loads the whole file into
 * its own document with loadAndFind, which refuses files that cannot be read, loads the file and
 * finds the first element of a name by findXmlElement's depth-first search. The readers copy the
 * text or attributes out before their document is destroyed. deleteXmlElement removes the element,
 * prints the document and replaces the file through writeFileAtomically, and
 * getPreferenceAttribute wraps the attribute reader with a message to the user when the file or
 * element is missing.
 */
#include "cam/preferences/PreferenceXml.hpp"

#include <tinyxml.h>

#include "common/ReplacementFile.hpp"
#include "platform/install_file.h"
#include "uf/uf_ui.h"
#include "xmltext/XmlText.hpp"

namespace zentrik {

namespace {
// Loads the file and finds the element; null when any step fails.
TiXmlElement* loadAndFind(TiXmlDocument& document, const std::string& path, const std::string& name) {
    // A pipe or device in the file's place is refused before the XML reader would wait on it.
    if (!platform::installFileReadable(path) || !xmltext::load(path, document).empty()) return nullptr;
    // A non-empty answer from xmltext::load counts as a failed load.
    TiXmlElement* root = document.RootElement();
    TiXmlNode* found = nullptr;
    if (root == nullptr || !findXmlElement(root, name, found)) return nullptr;
    // found is an element here, since the search starts at the root element and descends only
    // through child elements.
    return found->ToElement();
}
}  // namespace

bool findXmlElement(TiXmlNode* start, const std::string& name, TiXmlNode*& found) {
    if (start == nullptr) return false;
    if (start->ValueStr() == name) {
        found = start;
        return true;
    }
    // Only child elements are searched, so text and comments are skipped; the first match in
    // document order wins.
    for (TiXmlElement* child = start->FirstChildElement(); child; child = child->NextSiblingElement())
        if (findXmlElement(child, name, found)) return true;
    return false;
}

bool getXmlElementText(const std::string& path, const std::string& name, std::string& text) {
    TiXmlDocument document;
    TiXmlElement* element = loadAndFind(document, path, name);
    if (element == nullptr) return false;
    const char* content = element->GetText();
    // An element with no text gives an empty string and still answers true.
    text = content ? content : "";
    return true;
}

bool getXmlElementAttributes(const std::string& path, const std::string& name, std::map<std::string, std::string>& attributes) {
    TiXmlDocument document;
    TiXmlElement* element = loadAndFind(document, path, name);
    if (element == nullptr) return false;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        attributes.emplace(attribute->Name(), attribute->Value());
    return true;
}

bool deleteXmlElement(const std::string& path, const std::string& name) {
    TiXmlDocument document;
    TiXmlElement* element = loadAndFind(document, path, name);
    if (element == nullptr) return false;
    // The root element is removed from the document itself, which leaves a document with no root
    // to be saved.
    TiXmlNode* parent = element == document.RootElement() ? static_cast<TiXmlNode*>(&document) : element->Parent();
    if (!parent->RemoveChild(element)) return false;
    TiXmlPrinter printer;
    document.Accept(&printer);
    // The file is written only after the removal succeeded; a failed write answers false.
    return writeFileAtomically(path, printer.Str());
}

bool getPreferenceAttribute(const std::string& path, const std::string& element, const std::string& attribute,
                            std::string& value) {
    std::map<std::string, std::string> attributes;
    if (!getXmlElementAttributes(path, element, attributes)) {
        // Shown both when the file does not load and when the element is not in it.
        uc1601("没有找打首选项设置文件,首选项功能此功能不可用!点击加工首选项，确定可以生成", 1);
        return false;
    }
    auto found = attributes.find(attribute);
    if (found != attributes.end()) value = found->second;
    return true;
}

}  // namespace zentrik
