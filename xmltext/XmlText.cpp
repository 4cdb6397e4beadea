#include "xmltext/XmlText.hpp"

#include <fstream>
#include <sstream>
#include <string_view>

#include "xmltext/CharacterReferences.hpp"
#include "xmltext/Utf8Check.hpp"

namespace xmltext {

namespace {
// A carriage return and line feed pair, and a carriage return alone, become one line feed.
std::string withLineFeeds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}
}  // namespace

std::string parse(const std::string& text, TiXmlDocument& document, TiXmlEncoding encoding) {
    document.Clear();
    if (const std::size_t bad = firstBadUtf8Byte(text); bad != std::string_view::npos)
        return "not UTF-8 text (byte " + std::to_string(bad) + " does not belong to a well-formed character)";
    if (const std::size_t bad = firstDisallowedReference(text); bad != std::string_view::npos)
        return "not XML text (byte " + std::to_string(bad) + " starts the reference " + referenceAt(text, bad) +
               " to a character XML does not allow)";
    // The text's own buffer ends in a NUL, and checked UTF-8 gives TinyXML no character that
    // reaches past it.
    document.Parse(text.c_str(), nullptr, encoding);
    if (document.Error())
        return std::string(document.ErrorDesc()) + " at line " + std::to_string(document.ErrorRow()) + ", column " +
               std::to_string(document.ErrorCol());
    return {};
}

std::string load(const std::string& path, TiXmlDocument& document) {
    document.Clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return "the file cannot be opened";
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return "the file cannot be read";
    document.SetValue(path);
    return parse(withLineFeeds(text.str()), document);
}

}  // namespace xmltext
