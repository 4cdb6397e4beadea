#include "Xml.hxx"

#include <algorithm>

#include "xlsx/Error.hxx"
#include "xmltext/XmlCharacters.hpp"
#include "xmltext/XmlText.hpp"

namespace xlsx::xml {

namespace {

// TinyXML's white-space setting is one switch for the whole process; the plug-ins' own XML readers
// rely on its default, so it is changed only for the duration of one parse.
class KeepWhiteSpace {
public:
    KeepWhiteSpace() : previous_(TiXmlBase::IsWhiteSpaceCondensed()) { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~KeepWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(previous_); }
    KeepWhiteSpace(const KeepWhiteSpace&) = delete;
    KeepWhiteSpace& operator=(const KeepWhiteSpace&) = delete;

private:
    bool previous_;
};


bool isNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool isNameChar(unsigned char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A name without a colon as namespaces allow it (an NCName); bytes of a multi-byte UTF-8 character
// are taken as name characters.
bool isNamespaceName(const std::string& name) {
    if (name.empty() || !isNameStart(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return isNameChar(static_cast<unsigned char>(c)); });
}

// An attribute the namespaces rules allow: `name` or `prefix:name`. A template may carry one they do
// not (xmlns:2, 2:id); written back, it would make the part unreadable to every namespace-aware
// reader, so it is left out (our own writer names the relationships with a prefix of its own).
bool isWritableAttributeName(const std::string& name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos) return isNamespaceName(name);
    return isNamespaceName(name.substr(0, colon)) && isNamespaceName(name.substr(colon + 1));
}

// The content of `filled`, when given, is written by `content` instead of from the tree.
struct FilledElement {
    const TiXmlElement* element = nullptr;
    const std::function<void(std::string&)>* content = nullptr;
};

void writeNode(std::string& out, const TiXmlNode& node, const FilledElement& filled = {}) {
    if (const TiXmlElement* element = node.ToElement()) {
        out += '<';
        out += element->Value();
        for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
            if (isWritableAttributeName(a->NameTStr())) appendAttribute(out, a->Name(), a->ValueStr());
        if (element == filled.element) {
            out += '>';
            (*filled.content)(out);
            out += "</";
            out += element->Value();
            out += '>';
            return;
        }
        if (element->FirstChild() == nullptr) {
            out += "/>";
            return;
        }
        out += '>';
        for (const TiXmlNode* c = element->FirstChild(); c != nullptr; c = c->NextSibling()) writeNode(out, *c, filled);
        out += "</";
        out += element->Value();
        out += '>';
    } else if (const TiXmlText* text = node.ToText()) {
        appendEscaped(out, text->ValueStr(), false);
    } else if (const TiXmlComment* comment = node.ToComment()) {
        out += "<!--";
        out += xmltext::xmlCharactersOnly(comment->ValueStr());
        out += "-->";
    }
    // Declarations are written once at the top; anything else TinyXML could not classify is dropped.
}

}  // namespace

TiXmlDocument parse(const std::string& bytes, const std::string& partName) {
    TiXmlDocument document;
    std::string why;
    {
        KeepWhiteSpace keep;
        why = xmltext::parse(bytes, document, TIXML_ENCODING_UTF8);
    }
    if (!why.empty() || document.RootElement() == nullptr)
        throw Error("the part " + partName + " is not well-formed XML" + (why.empty() ? std::string() : ": " + why));
    return document;
}

std::string write(const TiXmlElement& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    writeNode(out, root);
    return out;
}

std::string write(const TiXmlElement& root, const TiXmlElement& filled, const std::function<void(std::string&)>& content) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    writeNode(out, root, FilledElement{&filled, &content});
    return out;
}

void appendEscaped(std::string& out, const std::string& value, bool inAttribute) {
    // A character XML 1.0 does not allow cannot appear in a part at all, not even as a reference;
    // cell texts escape such characters before they get here, so only carried content could hold one.
    for (char c : xmltext::xmlCharactersOnly(value)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += inAttribute ? "&quot;" : "\""; break;
            case '\r': out += "&#xD;"; break;
            case '\n': out += inAttribute ? "&#xA;" : "\n"; break;
            case '\t': out += inAttribute ? "&#x9;" : "\t"; break;
            default: out += c; break;
        }
    }
}

void appendAttribute(std::string& out, const std::string& name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value, true);
    out += '"';
}

std::string writeElement(const TiXmlElement& element) {
    std::string out;
    writeNode(out, element);
    return out;
}

std::string localName(const std::string& name) {
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string prefixOf(const std::string& name) {
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? std::string() : name.substr(0, colon + 1);
}

TiXmlElement* child(TiXmlNode& parent, const std::string& local) {
    for (TiXmlElement* e = parent.FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        if (localName(e->ValueStr()) == local) return e;
    return nullptr;
}

const TiXmlElement* child(const TiXmlNode& parent, const std::string& local) {
    for (const TiXmlElement* e = parent.FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        if (localName(e->ValueStr()) == local) return e;
    return nullptr;
}

std::vector<TiXmlElement*> children(TiXmlNode& parent, const std::string& local) {
    std::vector<TiXmlElement*> found;
    for (TiXmlElement* e = parent.FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        if (localName(e->ValueStr()) == local) found.push_back(e);
    return found;
}

std::vector<const TiXmlElement*> children(const TiXmlNode& parent, const std::string& local) {
    std::vector<const TiXmlElement*> found;
    for (const TiXmlElement* e = parent.FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        if (localName(e->ValueStr()) == local) found.push_back(e);
    return found;
}

void removeChildren(TiXmlNode& parent, const std::string& local) {
    for (TiXmlElement* e : children(parent, local)) parent.RemoveChild(e);
}

std::string attribute(const TiXmlElement& element, const char* name, const std::string& fallback) {
    const char* value = element.Attribute(name);
    return value ? std::string(value) : fallback;
}

int intAttribute(const TiXmlElement& element, const char* name, int fallback) {
    const char* value = element.Attribute(name);
    if (value == nullptr) return fallback;
    try {
        std::size_t used = 0;
        const int number = std::stoi(value, &used);
        return used == std::string(value).size() ? number : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

std::string text(const TiXmlElement& element) {
    std::string joined;
    for (const TiXmlNode* c = element.FirstChild(); c != nullptr; c = c->NextSibling())
        if (const TiXmlText* t = c->ToText()) joined += t->ValueStr();
    return joined;
}

TiXmlElement* insertInOrder(TiXmlElement& parent, const TiXmlElement& element, const std::vector<std::string>& order) {
    const auto rank = [&](const std::string& name) {
        const auto it = std::find(order.begin(), order.end(), localName(name));
        return static_cast<std::size_t>(it - order.begin());
    };
    const std::size_t ownRank = rank(element.ValueStr());
    for (TiXmlElement* e = parent.FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
        if (rank(e->ValueStr()) > ownRank) return parent.InsertBeforeChild(e, element)->ToElement();
    return parent.InsertEndChild(element)->ToElement();
}

}  // namespace xlsx::xml
