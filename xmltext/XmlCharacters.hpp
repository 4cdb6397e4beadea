// Which characters an XML 1.0 document may hold. Every writer of XML (workbooks, sheet pictures,
// settings files) asks here, so that what one writes any XML reader reads.
#pragma once

#include <string>
#include <string_view>

namespace xmltext {

// Tab, line feed, carriage return and every code point from U+0020 on, but the surrogates, U+FFFE
// and U+FFFF: neither raw nor as a character reference may a document hold any other.
bool isXmlCharacter(char32_t code);

// The text with every character XML does not allow left out, and every byte that starts no UTF-8
// character with them.
std::string xmlCharactersOnly(std::string_view text);

}  // namespace xmltext
