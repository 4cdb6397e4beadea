// XML reaches TinyXML only as well-formed UTF-8 from a buffer of ours: TinyXML 2.6 reads past the
// end of a text that stops inside a multi-byte character.
#include <gtest/gtest.h>

#include <string>

#include "TempInstall.hxx"
#include "xmltext/Utf8Check.hpp"
#include "xmltext/XmlCharacters.hpp"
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

TEST(XmlCharacters, AreTabLineFeedCarriageReturnAndAllFromBlankOnButSurrogatesAndTheLastTwoOfThePlane) {
    const struct {
        char32_t code;
        bool allowed;
    } cases[] = {
        {0x0, false},     {0x8, false},      {0x9, true},      {0xA, true},      {0xB, false},    {0xC, false},
        {0xD, true},      {0x1F, false},     {0x20, true},     {0x7F, true},     {0xD7FF, true},  {0xD800, false},
        {0xDBFF, false},  {0xDC00, false},   {0xDFFF, false},  {0xE000, true},   {0xFFFD, true},  {0xFFFE, false},
        {0xFFFF, false},  {0x10000, true},   {0x1F600, true},  {0x10FFFF, true}, {0x110000, false},
    };
    for (const auto& c : cases) EXPECT_EQ(xmltext::isXmlCharacter(c.code), c.allowed) << std::hex << "U+" << static_cast<unsigned>(c.code);
}

TEST(XmlCharacters, ATextKeepsOnlyWhatXmlAllows) {
    const struct {
        const char* what;
        std::string text;
        std::string kept;
    } cases[] = {
        {"text of every length", "a \xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "a \xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"control characters and a NUL", std::string("a\x01" "b\x1f\0c", 6), "abc"},
        {"U+FFFE and U+FFFF", "2X\xEF\xBF\xBE\xEF\xBF\xBF!", "2X!"},
        {"U+FFFD stays", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
        {"a surrogate encoded on its own", "a\xED\xA0\x80" "b", "ab"},
        {"bytes that start no character", "a\xFF\xC3" "b\x80", "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(xmltext::xmlCharactersOnly(c.text), c.kept) << c.what;
}

// TinyXML decodes a character reference whatever it names; one naming a character XML does not allow
// is refused as bytes that are not UTF-8 are, and where no reference can stand it is only text.
TEST(XmlText, RefusesAReferenceToACharacterXmlDoesNotAllow) {
    TiXmlDocument document;
    EXPECT_EQ(xmltext::parse("<a>x&#xD800;</a>", document),
              "not XML text (byte 4 starts the reference &#xD800; to a character XML does not allow)");
    EXPECT_EQ(document.RootElement(), nullptr);
    EXPECT_EQ(xmltext::parse("<a b=\"&#99999999999999999999999;\"/>", document),
              "not XML text (byte 6 starts the reference &#99999999999999... to a character XML does not allow)");

    const struct {
        const char* text;
        bool refused;
    } cases[] = {
        {"<a>&#1;</a>", true},
        {"<a>&#x0;</a>", true},
        {"<a>&#xFFFF;</a>", true},
        {"<a>&#65534;</a>", true},
        {"<a>&#xdfff;</a>", true},
        {"<a>&#x110000;</a>", true},
        {"<a b=\"&#x1F;\"/>", true},
        {"<!-- &#1; --><a>&#2;</a>", true},
        {"<a>&#x41;&#9;&#xA;&#xD;&#x20;&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#1114111;</a>", false},
        {"<a><!-- &#1; --></a>", false},
        {"<a><![CDATA[&#1;]]></a>", false},
        {"<?pi &#1;?><a/>", false},
        {"<a>&amp;#1;</a>", false},
        {"<a>&#;&#x;</a>", false},  // no number, so no character named; TinyXML takes them as nothing
    };
    for (const auto& c : cases) {
        const std::string why = xmltext::parse(c.text, document);
        EXPECT_EQ(why.find("to a character XML does not allow") != std::string::npos, c.refused) << c.text << ": " << why;
        if (!c.refused) {
            EXPECT_EQ(why, "") << c.text;
        }
    }
    // Without its semicolon it is no reference at all, and TinyXML refuses the text in its own words.
    const std::string unterminated = xmltext::parse("<a>&#1 x</a>", document);
    EXPECT_NE(unterminated, "");
    EXPECT_EQ(unterminated.find("XML does not allow"), std::string::npos) << unterminated;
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
