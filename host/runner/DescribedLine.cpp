#include "DescribedLine.hxx"

#include <cctype>

namespace nxhost::runner {

namespace {
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// Calls cut(at, length) for each separator outside quotes, brackets and parentheses; a separator
// is ", " or "; ", and also ": " or " = " when head is true, until the first one was found.
template <typename Cut>
void scanSeparators(const std::string& line, Cut cut) {
    int depth = 0;
    bool quoted = false;
    bool head = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '(' || c == '[') ++depth;
        if ((c == ')' || c == ']') && depth > 0) --depth;
        if (depth != 0) continue;
        const bool listed = (c == ',' || c == ';') && i + 1 < line.size() && line[i + 1] == ' ';
        const bool headEnd = head && ((c == ':' && i + 1 < line.size() && line[i + 1] == ' ') || line.compare(i, 3, " = ") == 0);
        if (headEnd) {
            head = false;
            const std::size_t length = c == ':' ? 2 : 3;
            cut(i, length);
            i += length - 1;
        } else if (listed) {
            head = false;
            cut(i, 2);
            ++i;
        }
    }
}

std::string headOf(const std::string& line) {
    std::size_t end = line.size();
    bool found = false;
    scanSeparators(line, [&](std::size_t at, std::size_t) {
        if (!found) end = at;
        found = true;
    });
    return line.substr(0, end);
}

// The text without quoted names and parenthesised remarks, blanks collapsed.
std::string plainWords(const std::string& text) {
    std::string plain;
    int depth = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"' && depth == 0) {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (c == '(') ++depth;
        if (depth == 0 && !(c == ' ' && (plain.empty() || plain.back() == ' '))) plain += c;
        if (c == ')' && depth > 0) --depth;
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

// The length of a "kind:N" name at the start of text (lower-case letters, a colon, digits), else 0.
std::size_t placeNameLength(const std::string& text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && isLower(text[i])) ++i;
    if (i == from || i >= text.size() || text[i] != ':') return 0;
    std::size_t digits = i + 1;
    while (digits < text.size() && isDigit(text[digits])) ++digits;
    return digits == i + 1 ? 0 : digits - from;
}

std::string joined(const std::vector<std::string>& fields, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += (i == from ? "" : ", ") + fields[i];
    return text.empty() ? std::string("none") : text;
}
}  // namespace

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    scanSeparators(line, [&](std::size_t at, std::size_t length) {
        fields.push_back(line.substr(start, at - start));
        start = at + length;
    });
    fields.push_back(line.substr(start));
    return fields;
}

std::string tagOf(const std::string& line) {
    const std::size_t at = line.find("(tag ");
    if (at == std::string::npos) return {};
    std::size_t end = at + 5;
    while (end < line.size() && isDigit(line[end])) ++end;
    if (end == at + 5 || end >= line.size() || line[end] != ')') return {};
    return line.substr(at + 1, end - at - 1);
}

std::string identityOf(const std::string& line) {
    const std::string plain = plainWords(headOf(line));
    if (const std::size_t length = placeNameLength(plain, 0)) return plain.substr(0, length);
    // "words N": lower-case words, then a number that ends the word.
    std::size_t i = 0;
    while (i < plain.size() && (isLower(plain[i]) || plain[i] == ' ')) ++i;
    if (i > 0 && plain[i - 1] == ' ' && i < plain.size() && isDigit(plain[i])) {
        std::size_t end = i;
        while (end < plain.size() && isDigit(plain[end])) ++end;
        if (end == plain.size() || plain[end] == ' ') return plain.substr(0, end);
    }
    return plain;
}

std::string holderLabelOf(const std::string& line) {
    std::string label;
    int depth = 0;
    bool quoted = false;
    for (char c : headOf(line)) {
        if (c == '"' && depth == 0) quoted = !quoted;
        if (!quoted && c == '(') ++depth;
        if (depth == 0 && !(c == ' ' && (label.empty() || label.back() == ' '))) label += c;
        if (!quoted && c == ')' && depth > 0) --depth;
    }
    while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
    return label;
}

std::string withoutPlaces(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        const bool wordStart = i == 0 || !isLower(text[i - 1]);
        const std::size_t length = wordStart ? placeNameLength(text, i) : 0;
        if (length > 0) {
            const std::size_t colon = text.find(':', i);
            result += text.substr(i, colon - i) + ":#";
            i += length;
        } else {
            result += text[i++];
        }
    }
    return result;
}

std::string changeOf(const std::string& before, const std::string& after) {
    const std::vector<std::string> old = fieldsOf(before);
    const std::vector<std::string> now = fieldsOf(after);
    // A field that only names another place ("body:1" become "body:0") is no change of the object.
    auto alike = [&](std::size_t oldField, std::size_t newField) { return withoutPlaces(old[oldField]) == withoutPlaces(now[newField]); };
    std::size_t same = 0;
    while (same < old.size() && same < now.size() && alike(same, same)) ++same;
    std::size_t sameAtEnd = 0;
    while (sameAtEnd < old.size() - same && sameAtEnd < now.size() - same && alike(old.size() - 1 - sameAtEnd, now.size() - 1 - sameAtEnd))
        ++sameAtEnd;
    return "(" + joined(old, same, old.size() - sameAtEnd) + " → " + joined(now, same, now.size() - sameAtEnd) + ")";
}

}  // namespace nxhost::runner
