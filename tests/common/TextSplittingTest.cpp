/*
 * Tests three text helpers: splitString, which appends the pieces of a text to a vector of
 * NXString; doubleToString, which formats a double as a default-formatted stream would; and
 * isStringInList, which looks for an exact entry. The split cases include null and empty
 * delimiters and a null text, so that every input ends in a result.
 */
#include <limits>
#include <locale>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonTestSupport.hpp"
#include "common/TextSplitting.hpp"

namespace {

using zentrik::testing::texts;
using Pieces = std::vector<std::string>;

// Either pointer may be null, which the cases use.
struct SplitCase {
    const char* delimiter;
    const char* text;
    Pieces pieces;
};

// Writing a null char pointer to a stream is undefined, so nulls are printed as "(null)".
void PrintTo(const SplitCase& example, std::ostream* out) {
    *out << (example.delimiter ? example.delimiter : "(null)") << " in " << (example.text ? example.text : "(null)");
}

class SplitStringTest : public ::testing::TestWithParam<SplitCase> {};

// Always 0 here; unlike splitCsvFields, a trailing delimiter keeps its empty last piece ("a,"
// gives "a" and "").
TEST_P(SplitStringTest, AppendsEveryPieceEmptyOnesIncluded) {
    const SplitCase& example = GetParam();
    std::vector<NXOpen::NXString> pieces{NXOpen::NXString("earlier")};
    EXPECT_EQ(zentrik::splitString(example.delimiter, example.text, pieces), 0);
    Pieces expected{"earlier"};
    expected.insert(expected.end(), example.pieces.begin(), example.pieces.end());
    EXPECT_EQ(texts(pieces), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitStringTest,
    ::testing::Values(SplitCase{",", "a,,b", {"a", "", "b"}},
                      SplitCase{",", "a,", {"a", ""}},
                      SplitCase{",", ",a", {"", "a"}},
                      SplitCase{",", "", {""}},
                      SplitCase{",", "no delimiter", {"no delimiter"}},
                      SplitCase{"=", "title=value", {"title", "value"}},
                      SplitCase{"=", "title=", {"title", ""}},
                      SplitCase{"=", "a=b=c", {"a", "b", "c"}},
                      SplitCase{"=", "名称=零件", {"名称", "零件"}},
                      // Nothing to split at: the whole text is one piece, and no endless loop.
                      SplitCase{"", "a,b", {"a,b"}},
                      SplitCase{nullptr, "a,b", {"a,b"}},
                      SplitCase{",", nullptr, {""}}));

// Default stream format, six significant digits: 1234567 gives "1.23457e+06", 1e7 gives "1e+07",
// while 123456 stays whole; 0.00001 changes to exponent form.
TEST(DoubleToStringTest, WritesTheDefaultStreamFormat) {
    const std::vector<std::pair<double, std::string>> cases = {
        {2.5, "2.5"},       {10.0, "10"},         {1.0e7, "1e+07"},     {123456.0, "123456"},
        {1234567.0, "1.23457e+06"}, {0.0001, "0.0001"}, {0.00001, "1e-05"}, {-0.5, "-0.5"},
        {0.0, "0"},         {1.0 / 3.0, "0.333333"}, {100.25, "100.25"}, {-1.5e-10, "-1.5e-10"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(zentrik::doubleToString(value).str(), text) << value;
}

// The locale takes ownership of the facet made with new; the previous global locale is restored
// before the check, so a failure leaves nothing behind for later tests.
TEST(DoubleToStringTest, IgnoresTheGlobalLocale) {
    // A decimal comma in the process locale must not reach the text.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = zentrik::doubleToString(2.5).str();
    std::locale::global(previous);
    EXPECT_EQ(text, "2.5");
}

// Only an entry equal in full counts: case matters, prefixes and trailing blanks do not match, an
// empty text matches an empty entry, and an empty list matches nothing.
TEST(IsStringInListTest, FindsOnlyWholeEqualEntries) {
    const std::vector<std::string> list{"alpha", "Beta", ""};
    EXPECT_TRUE(zentrik::isStringInList("alpha", list));
    EXPECT_TRUE(zentrik::isStringInList("Beta", list));
    EXPECT_TRUE(zentrik::isStringInList("", list));
    EXPECT_FALSE(zentrik::isStringInList("beta", list));
    EXPECT_FALSE(zentrik::isStringInList("alph", list));
    EXPECT_FALSE(zentrik::isStringInList("alpha ", list));
    EXPECT_FALSE(zentrik::isStringInList("alpha", {}));
}

}  // namespace
