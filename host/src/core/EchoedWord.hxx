// A word of the user's repeated in a message. A word pasted by mistake (a whole file on one line)
// must not flood the message with it, so only its first characters are shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nxhost {

constexpr std::size_t kLongestEchoedWord = 80;  // characters

// The word when it has at most kLongestEchoedWord characters; else its first kLongestEchoedWord
// characters followed by "...". Characters are counted as UTF-8 and never cut in two.
std::string echoedWord(std::string_view word);

// The message with every occurrence of each of the words replaced by its echoedWord.
std::string withWordsEchoed(std::string message, const std::vector<std::string>& words);

}  // namespace nxhost
