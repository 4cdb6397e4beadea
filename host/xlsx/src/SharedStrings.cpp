#include "SharedStrings.hxx"

#include <cstdio>

#include "Xml.hxx"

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

std::string escapeOf(unsigned code) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "_x%04X_", code & 0xFFFFu);
    return buffer;
}

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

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
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            out += escapeOf(c);
        } else if (isEscapeAt(text, i)) {
            out += escapeOf('_');  // a literal "_x0041_" must not read back as "A"
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string unescapeCellText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (isEscapeAt(text, i)) {
            appendUtf8(out, static_cast<unsigned>(std::stoul(text.substr(i + 2, 4), nullptr, 16)));
            i += 7;
        } else {
            out += text[i++];
        }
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

