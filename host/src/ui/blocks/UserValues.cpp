/*
 * Turns a scripted user's words into block values. Each function refuses anything it cannot read
 * as a whole, throwing std::runtime_error with a message that says what the value takes.
 */
#include "ui/blocks/UserValues.hxx"

#include <charconv>
#include <stdexcept>
#include <system_error>

#include "geometry/model/NumberText.hxx"

namespace nxhost {

const std::string& oneUserValue(const std::vector<std::string>& values) {
    if (values.size() != 1) throw std::runtime_error("takes exactly one value");
    return values.front();
}

double parseUserNumber(const std::string& word) {
    const std::optional<double> value = numberOfText(word);
    if (!value) throw std::runtime_error("takes a number, not \"" + word + "\"");
    return *value;
}

int parseUserInteger(const std::string& word) {
    const char* first = afterPlusSign(word);
    const char* last = word.c_str() + word.size();
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // The end != last test refuses trailing text such as "12abc". from_chars reports a number too
    // large for int as an error, so "99999999999" is refused as well.
    if (word.empty() || error != std::errc() || end != last)
        throw std::runtime_error("takes a whole number, not \"" + word + "\"");
    return value;
}

bool parseUserToggle(const std::string& word) {
    // Matching is exact and case-sensitive, so "On" or "TRUE" throw.
    if (word == "on" || word == "true" || word == "yes" || word == "1") return true;
    if (word == "off" || word == "false" || word == "no" || word == "0") return false;
    throw std::runtime_error("takes on or off, not \"" + word + "\"");
}

std::array<double, 3> parseUserTriple(const std::vector<std::string>& words) {
    std::vector<std::string> parts;
    if (words.size() == 1) {
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = words[0].find(',', start);
            // Each comma ends a part: "1,2,3" gives three parts, while "1,2" gives two and throws
            // below.
            parts.push_back(words[0].substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    } else {
        // Several words are used as they are, so exactly three are needed. No words at all also
        // throws, and the message then quotes nothing.
        parts = words;
    }
    if (parts.size() != 3)
        throw std::runtime_error("takes three numbers x,y,z, not \"" + (words.empty() ? std::string() : words[0]) + "\"");
    return {parseUserNumber(parts[0]), parseUserNumber(parts[1]), parseUserNumber(parts[2])};
}

}  // namespace nxhost
