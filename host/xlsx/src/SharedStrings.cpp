#include "SharedStrings.hxx"

#include <cstdio>

#include "Xml.hxx"
#include "xmltext/Utf8Characters.hpp"
#include "xmltext/XmlCharacters.hpp"

namespace xlsx {

namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// "_x0041_" at position i.
bool isEscapeAt(const std::string& text, std::size_t i) {
    if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_') return false;
    for (std::size_t k = i + 2; k < i + 6; ++k)
        if (!isHexDigit(text[k])) return false;
    return true;
}

std::string escapeOf(char32_t code) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "_x%04X_", static_cast<unsigned>(code & 0xFFFFu));
    return buffer;
}

// The UTF-16 unit an escape at position i names.
char32_t escapedUnit(const std::string& text, std::size_t i) {
    return static_cast<char32_t>(std::stoul(text.substr(i + 2, 4), nullptr, 16));
}

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A text a reader would otherwise trim or fold: blanks at either end, line breaks, tabs.
bool needsPreserve(const std::string& text) {
    if (text.empty()) return false;
    if (isXmlSpace(text.front()) || isXmlSpace(text.back())) return true;
    return text.find_first_of("\t\n\r") != std::string::npos;
}

// TinyXML drops a text node that is only white space, even with condensing off, so a text element
// holding nothing but blanks (" " as a whole cell text) would read back empty. Such content is
// wrapped in CDATA before parsing, which TinyXML keeps as it stands. Only runs of white space right
// before the end tag of a t element are touched.
std::string keepBlankTexts(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t copied = 0;
    for (std::size_t close = bytes.find("</"); close != std::string::npos; close = bytes.find("</", close + 2)) {
        std::size_t nameEnd = close + 2;
        while (nameEnd < bytes.size() && bytes[nameEnd] != '>' && !isXmlSpace(bytes[nameEnd])) ++nameEnd;
        const std::string name = bytes.substr(close + 2, nameEnd - close - 2);
        if (xml::localName(name) != "t") continue;
        std::size_t start = close;
        while (start > copied && isXmlSpace(bytes[start - 1])) --start;
        if (start == close || start == 0 || bytes[start - 1] != '>') continue;
        out.append(bytes, copied, start - copied);
        out += "<![CDATA[";
        out.append(bytes, start, close - start);
        out += "]]>";
        copied = close;
    }
    out.append(bytes, copied, std::string::npos);
    return out;
}

std::string textOfItem(const TiXmlElement& item) {
    std::string text;
    for (const TiXmlElement* e = item.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        const std::string name = xml::localName(e->ValueStr());
        if (name == "t") {
            text += xml::text(*e);
        } else if (name == "r") {
            if (const TiXmlElement* t = xml::child(*e, "t")) text += xml::text(*t);
        }
    }
    return unescapeCellText(text);
}

}  // namespace

std::string escapeCellText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (isEscapeAt(text, i)) {
            out += escapeOf('_');  // a literal "_x0041_" must not read back as "A"
            ++i;
            continue;
        }
        const xmltext::Utf8Character character = xmltext::utf8CharacterAt(text, i);
        if (character.code && !xmltext::isXmlCharacter(*character.code))
            out += escapeOf(*character.code);
        else
            out.append(text, i, character.length);
        i += character.length;
    }
    return out;
}

std::string unescapeCellText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (!isEscapeAt(text, i)) {
            out += text[i++];
            continue;
        }
        char32_t code = escapedUnit(text, i);
        i += 7;
        // Escapes name UTF-16 units: a character past U+FFFF is written as two.
        if (isHighSurrogate(code) && isEscapeAt(text, i) && isLowSurrogate(escapedUnit(text, i))) {
            code = 0x10000 + ((code - 0xD800) << 10) + (escapedUnit(text, i) - 0xDC00);
            i += 7;
        }
        xmltext::appendUtf8(out, code);
    }
    return out;
}

std::vector<std::string> readSharedStrings(const std::string& bytes, const std::string& partName) {
    const TiXmlDocument document = xml::parse(keepBlankTexts(bytes), partName);
    std::vector<std::string> texts;
    for (const TiXmlElement* item : xml::children(*document.RootElement(), "si")) texts.push_back(textOfItem(*item));
    return texts;
}

int SharedStringTable::indexOf(const std::string& text) {
    ++references_;
    const auto found = indexes_.find(text);
    if (found != indexes_.end()) return found->second;
    const int index = static_cast<int>(texts_.size());
    texts_.push_back(text);
    indexes_.emplace(text, index);
    return index;
}

std::string SharedStringTable::toXml() const {
    TiXmlElement root("sst");
    root.SetAttribute("xmlns", "http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    root.SetAttribute("count", references_);
    root.SetAttribute("uniqueCount", static_cast<int>(texts_.size()));
    // Built in place: each text is copied once into the tree, not once per level above it.
    for (const std::string& text : texts_) {
        auto* item = new TiXmlElement("si");
        root.LinkEndChild(item);
        auto* t = new TiXmlElement("t");
        item->LinkEndChild(t);
        const std::string escaped = escapeCellText(text);
        if (needsPreserve(escaped)) t->SetAttribute("xml:space", "preserve");
        t->LinkEndChild(new TiXmlText(escaped));
    }
    return xml::write(root);
}

}  // namespace xlsx

