/*
 * Round-trips CJK text and a beyond-plane character between UTF-8 and UTF-16 with
 * platform::toUtf16 and toUtf8. It checks that malformed input in either direction becomes U+FFFD,
 * and that newBstr and bstrText keep a BSTR's length, embedded NUL and terminator. It also covers
 * how SysStringLen and SysAllocString treat null.
 */
#include <gtest/gtest.h>

#include "platform/ole_bstr.h"
#include "platform/wide_text.h"

namespace {

TEST(WideText, ChineseTextRoundTripsThroughUtf16) {
    const std::string text = "未发现PMI信息，程序退出！所属视图 辅助内容1";
    const std::u16string wide = platform::toUtf16(text);
    EXPECT_EQ(wide, u"未发现PMI信息，程序退出！所属视图 辅助内容1");
    EXPECT_EQ(platform::toUtf8(wide), text);
}

TEST(WideText, CharactersBeyondTheBasicPlaneBecomeSurrogatePairs) {
    const std::string text = "𠀀 ⌀ Ø";  // a CJK extension B character, the diameter sign, a letter
    const std::u16string wide = platform::toUtf16(text);
    ASSERT_GE(wide.size(), 2u);
    // U+20000 less 0x10000 is 0x10000; its top ten bits, 0x40, added to 0xD800 give 0xD840, and
    // its low ten bits, 0, added to 0xDC00 give 0xDC00.
    EXPECT_EQ(wide[0], 0xD840);
    EXPECT_EQ(wide[1], 0xDC00);
    EXPECT_EQ(platform::toUtf8(wide), text);
}

TEST(WideText, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    // Each bad byte becomes its own U+FFFD, so a cut-short two-byte prefix gives two and a
    // three-byte surrogate encoding gives three.
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb"},            // a byte that starts nothing
        {"\xE6\x9C", u"\uFFFD\uFFFD"},          // a sequence cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // an overlong form of '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // a surrogate written as UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(platform::toUtf16(c.utf8), c.expected) << c.utf8;
    EXPECT_EQ(platform::toUtf8(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx");  // a lone surrogate
}

TEST(WideText, BstrKeepsLengthAndEmbeddedNul) {
    // Seven bytes, three for each character and the NUL between them, which become three UTF-16
    // units, as the length check below expects.
    const std::string text = std::string("图\0号", 7);
    BSTR bstr = platform::newBstr(text);
    ASSERT_NE(bstr, nullptr);
    EXPECT_EQ(SysStringLen(bstr), 3u);
    EXPECT_EQ(bstr[3], 0);  // NUL-terminated as well
    EXPECT_EQ(platform::bstrText(bstr), text);
    SysFreeString(bstr);

    EXPECT_EQ(platform::bstrText(nullptr), "");
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    BSTR copy = SysAllocString(u"abc");
    EXPECT_EQ(SysStringLen(copy), 3u);
    SysFreeString(copy);
}

}  // namespace
