// Texts as a sheet picture holds them: escaped, and only with characters XML 1.0 allows, so that every
// XML reader takes the picture whatever a dimension's text or a sheet's name holds.
#include <gtest/gtest.h>

#include <string>

#include "drawings/SvgText.hxx"

namespace {

TEST(SvgText, KeepsOnlyCharactersXmlAllowsAndReplacesBytesThatAreNotUtf8) {
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::string text;
        std::string written;
    } cases[] = {
        {"markup characters", "a<b & \"c\">", "a&lt;b &amp; &quot;c&quot;&gt;"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"control characters and a NUL", std::string("2X\x01\x1f\0!", 6), "2X!"},
        {"U+FFFF typed after 2X", "2X\xEF\xBF\xBF", "2X"},
        {"U+FFFE", "\xEF\xBF\xBE" "D30", "D30"},
        {"characters around them stay", "\xEE\x80\x80\xED\x9F\xBF\xEF\xBF\xBD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF",
         "\xEE\x80\x80\xED\x9F\xBF\xEF\xBF\xBD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {"a byte no character starts with", "D30\xFF", "D30" + replacement},
        {"a character cut short", "\xE4\xB8" "x", replacement + replacement + "x"},
        {"a surrogate encoded on its own", "\xED\xA0\x80", replacement + replacement + replacement},
    };
    for (const auto& c : cases) EXPECT_EQ(nxhost::svgEscaped(c.text), c.written) << c.what;
}

}  // namespace
