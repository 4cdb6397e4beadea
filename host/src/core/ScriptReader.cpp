// Reading the scripted user's actions from a script file.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/EchoedWord.hxx"
#include "core/TextCharacters.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "xmltext/Utf8Check.hpp"

namespace nxhost {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// No action needs a longer line; a longer one is a file that is no script, refused before the rest
// of it is read.
constexpr std::size_t kLongestLine = 64 * 1024;

// Verbs and the least number of words after them.
const std::map<std::string, std::size_t>& verbArity() {
    static const std::map<std::string, std::size_t> arity = {
        {"set", 2}, {"select", 1}, {"press", 1}, {"tab", 2}, {"tree", 2}, {"apply", 0}, {"ok", 0},
        {"cancel", 0}, {"close", 0}, {"answer", 1}, {"pick", 1}, {"show", 0}, {"navigator", 1},
        {"next", 0}, {"back", 0}, {"step", 1},
    };
    return arity;
}

[[noreturn]] void refuse(int lineNumber, const std::string& why) {
    throw ScriptError("script line " + std::to_string(lineNumber) + ": " + why);
}

// Characters that print as nothing at all; a word holding one is shown with it spelt out.
bool isInvisible(char32_t code) {
    return code == 0xFEFF || (code >= 0x200B && code <= 0x200F) || code == 0x2028 || code == 0x2029 || code == 0x2060;
}

// The word of a checked line, cut short when long, its invisible characters spelt out.
std::string visible(const std::string& word) {
    const std::string echoed = echoedWord(word);
    std::string shown;
    for (const TextCharacter& character : charactersOf(echoed))
        shown += isInvisible(character.code) ? "<" + codePointName(character.code) + ">" : std::string(character.bytes);
    return shown;
}

// A line is well-formed UTF-8 without control characters (a tab is a blank); the first fault,
// in the order of the line's bytes, is named.
void checkLine(const std::string& line, int lineNumber) {
    const std::size_t bad = xmltext::firstBadUtf8Byte(line);
    const std::string_view wellFormed = std::string_view(line).substr(0, bad);
    for (const TextCharacter& character : charactersOf(wellFormed))
        if (character.control() && character.code != '\t')
            refuse(lineNumber, "byte " + std::to_string(character.bytes.data() - line.data() + 1) + " is a control character (" +
                                   codePointName(character.code) + ")");
    // The check counts a NUL as no text; here it is the control character it is.
    if (bad != std::string::npos && line[bad] == '\0')
        refuse(lineNumber, "byte " + std::to_string(bad + 1) + " is a control character (" + codePointName(0) + ")");
    if (bad != std::string::npos) refuse(lineNumber, "byte " + std::to_string(bad + 1) + " is not UTF-8");
}

std::vector<std::string> splitWords(const std::string& line, int lineNumber) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // A comment is a line whose first word begins with #, or, further on, a # standing alone
        // (followed by a blank or the line's end); so #2 after a verb is a word, as trees name nodes.
        if (c == '#' && (words.empty() || i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) break;
        std::string word;
        if (c == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                refuse(lineNumber, "the quote opened at byte " + std::to_string(i + 1) + " is never closed (" + visible(line.substr(i)) + ")");
            word = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

// Editors on Windows start a UTF-8 file with a byte-order mark; it is no part of the first line.
// Skips a whole mark and answers the bytes taken that only began one (they start the first line).
std::string skipByteOrderMark(std::streambuf& text) {
    std::string begun;
    for (const char mark : kByteOrderMark) {
        if (!std::char_traits<char>::eq_int_type(text.sgetc(), std::char_traits<char>::to_int_type(mark))) return begun;
        begun.push_back(mark);
        text.sbumpc();
    }
    return "";
}

// Takes the next line (without its line end) from the text, after the bytes of it already taken;
// false at the text's end. A line longer than kLongestLine is refused as soon as its length shows,
// whatever follows it.
bool nextLine(std::streambuf& text, std::string& taken, std::string& line, int lineNumber) {
    using Traits = std::char_traits<char>;
    line.swap(taken);
    taken.clear();
    bool any = !line.empty();
    for (Traits::int_type byte = text.sbumpc(); !Traits::eq_int_type(byte, Traits::eof()); byte = text.sbumpc()) {
        any = true;
        if (byte == '\n') break;
        line.push_back(Traits::to_char_type(byte));
        // One byte more may be the carriage return of a Windows line end.
        if (line.size() > kLongestLine + 1 || (line.size() == kLongestLine + 1 && line.back() != '\r'))
            refuse(lineNumber, "the line is longer than " + std::to_string(kLongestLine) + " bytes");
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

std::vector<UserAction> parseLines(std::streambuf& text) {
    std::vector<UserAction> actions;
    std::string taken = skipByteOrderMark(text);
    std::string line;
    int lineNumber = 0;
    while (nextLine(text, taken, line, lineNumber + 1)) {
        ++lineNumber;
        checkLine(line, lineNumber);
        std::vector<std::string> words = splitWords(line, lineNumber);
        if (words.empty()) continue;
        auto verb = verbArity().find(words.front());
        if (verb == verbArity().end()) refuse(lineNumber, "unknown action \"" + visible(words.front()) + "\"");
        if (words.size() - 1 < verb->second)
            refuse(lineNumber, "\"" + words.front() + "\" needs " + std::to_string(verb->second) + " more word(s)");
        UserAction action{words.front(), std::vector<std::string>(words.begin() + 1, words.end()), lineNumber};
        actions.push_back(std::move(action));
    }
    return actions;
}

}  // namespace

std::vector<UserAction> parseScript(const std::string& text) {
    std::istringstream in(text);
    return parseLines(*in.rdbuf());
}

std::vector<UserAction> readScriptFile(const std::string& path) {
    // A device may never end and a pipe may never start: only a regular file is a script.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw ScriptError("the user script " + path + " is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError("cannot read the user script " + path);
    return parseLines(*in.rdbuf());
}

}  // namespace nxhost
