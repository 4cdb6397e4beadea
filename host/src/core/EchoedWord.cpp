#include "core/EchoedWord.hxx"

namespace nxhost {

namespace {
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

std::string echoedWord(std::string_view word) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (continuesCharacter(word[at])) continue;
        if (characters == kLongestEchoedWord) return std::string(word.substr(0, at)) + "...";
        ++characters;
    }
    return std::string(word);
}

std::string withWordsEchoed(std::string message, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        // A word of few bytes has few characters; an empty one would be found everywhere.
        if (word.size() <= kLongestEchoedWord) continue;
        const std::string echoed = echoedWord(word);
        for (std::size_t at = message.find(word); at != std::string::npos; at = message.find(word, at + echoed.size()))
            message.replace(at, word.size(), echoed);
    }
    return message;
}

}  // namespace nxhost
