// Character references (&#65; &#x41;) that name a character XML does not allow. TinyXML decodes
// them without asking, and a text holding the result is no XML any other reader takes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace xmltext {

// The offset of the first such reference in markup or text (comments, CDATA sections and processing
// instructions hold no references); npos when there is none.
std::size_t firstDisallowedReference(std::string_view text);

// The reference at `at` as written, for a message; a long one is cut.
std::string referenceAt(std::string_view text, std::size_t at);

}  // namespace xmltext
