// XML reaches TinyXML only as well-formed UTF-8 from a buffer of ours: TinyXML 2.6 reads past the
// end of a text that stops inside a multi-byte character.
#include <gtest/gtest.h>

#include <string>

#include "TempInstall.hxx"
#include "xmltext/Utf8Check.hpp"
#include "xmltext/XmlText.hpp"

namespace {

using nxhost::testing::ScratchDir;
using nxhost::testing::writeFile;

TEST(Utf8Check, FindsTheFirstByteThatIsNotPartOfAWellFormedCharacter) {
    const std::size_t none = std::string::npos;
    const struct {
        const char* what;
        std::string text;
        std::size_t bad;
    } cases[] = {
        {"ASCII", "<a>text</a>", none},
        {"two, three and four bytes", "\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", none},
        {"the last code point", "\xF4\x8F\xBF\xBF", none},
        {"a two-byte character cut by the end", "ab\xC3", 2},
        {"a three-byte character cut by the end", "<a>\xE5", 3},
        {"a three-byte character cut after two bytes", "<a>\xE5\x8F", 3},
        {"a four-byte character cut after three bytes", "x\xF0\x9F\x98", 1},
        {"a lone continuation byte", "a\x80z", 1},
        {"a lead byte followed by ASCII", "\xE4z\x80", 0},
        {"an overlong two-byte form", "\xC0\xAF", 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"a surrogate", "\xED\xA0\x80", 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"a byte no character starts with", "ok\xFF", 2},
        {"a NUL", std::string("a\0b", 3), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(xmltext::firstBadUtf8Byte(c.text), c.bad) << c.what;
}

TEST(XmlText, ParsesWellFormedTextAndRefusesTheRestWithAReason) {
    TiXmlDocument document;
    EXPECT_EQ(xmltext::parse("<dialog title=\"\xE9\xA1\xB9\"/>", document), "");
    ASSERT_NE(document.RootElement(), nullptr);
    EXPECT_STREQ(document.RootElement()->Attribute("title"), "\xE9\xA1\xB9");

    EXPECT_EQ(xmltext::parse("<?xml version=\"1.0\"?>\n<dialog>\xE5", document),
              "not UTF-8 text (byte 30 does not belong to a well-formed character)");
    EXPECT_EQ(document.RootElement(), nullptr);
    const std::string unclosed = xmltext::parse("<dialog>\n<block>", document);
    EXPECT_NE(unclosed.find("at line"), std::string::npos) << unclosed;
}

// Keeps the text as written for one test, so line ends can be seen.
class KeptWhiteSpace {
public:
    KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(true); }
    KeptWhiteSpace(const KeptWhiteSpace&) = delete;
    KeptWhiteSpace& operator=(const KeptWhiteSpace&) = delete;
};

TEST(XmlText, LoadsAFileWithItsLineEndsMadeLineFeeds) {
    KeptWhiteSpace kept;
    ScratchDir scratch;
    writeFile(scratch.file("a.xml"), "<a>one\r\ntwo\rthree</a>\r\n");
    TiXmlDocument document;
    ASSERT_EQ(xmltext::load(scratch.file("a.xml"), document), "");
    EXPECT_STREQ(document.RootElement()->GetText(), "one\ntwo\nthree");

    writeFile(scratch.file("cut.xml"), "<a>\xE4\xB8");
    EXPECT_EQ(xmltext::load(scratch.file("cut.xml"), document),
              "not UTF-8 text (byte 3 does not belong to a well-formed character)");
    EXPECT_EQ(xmltext::load(scratch.file("missing.xml"), document), "the file cannot be opened");
}

}  // namespace
