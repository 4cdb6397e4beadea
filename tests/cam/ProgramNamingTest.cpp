// The numbering rules of program-group names and the repeated find and replace.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "cam/programs/CamFindReplace.hpp"
#include "cam/programs/NameReplacement.hpp"
#include "cam/programs/ProgramNumbering.hpp"
#include "cam/programs/SequenceName.hpp"

namespace {

using zentrik::ReplacementOutcome;

// Counts only the digits at the very end of the name: a digit before a letter, as in A1B, gives 0,
// and a non-ASCII prefix does not disturb the count.
TEST(ProgramNumberingTest, CountsTrailingDigits) {
    const struct {
        const char* name;
        int digits;
    } cases[] = {{"PROGRAM", 0}, {"CAVITY7", 1}, {"CAVITY099", 3}, {"P_09", 2}, {"123", 3}, {"", 0}, {"A1B", 0}, {"程序12", 2}};
    for (const auto& c : cases) EXPECT_EQ(zentrik::trailingDigitCount(c.name), c.digits) << c.name;
}

// A name that already ends in digits keeps its digit count and ignores width, so PROGRAM_09 at
// width 3 becomes PROGRAM_10. The count grows only when the value needs it (099 becomes 100) and
// otherwise wraps (A9 becomes A0). Width pads only names with no trailing digits.
TEST(ProgramNumberingTest, NextNameCountsOnWithinTheDigitsItHas) {
    const struct {
        const char* name;
        int width;
        const char* next;
    } cases[] = {
        {"CAVITY", 2, "CAVITY01"},  {"PROGRAM", 2, "PROGRAM01"},  {"PROGRAM", 4, "PROGRAM0001"},
        {"CAVITY7", 2, "CAVITY8"},  {"CAVITY099", 2, "CAVITY100"}, {"A9", 2, "A0"},
        {"PROGRAM_09", 3, "PROGRAM_10"}, {"P_99", 2, "P_00"}, {"7", 2, "8"},
        // Ten digits, beyond what a 32-bit number holds, still count on.
        {"R9999999999", 2, "R0000000000"}, {"R4294967295", 2, "R4294967296"},
    };
    for (const auto& c : cases) EXPECT_EQ(zentrik::nextNumberedName(c.name, c.width), c.next) << c.name;
}

// Eleven trailing digits are rejected with std::out_of_range; ten are still accepted.
TEST(ProgramNumberingTest, MoreThanTenTrailingDigitsHaveNoNextName) {
    EXPECT_THROW(zentrik::nextNumberedName("R12345678901", 2), std::out_of_range);
    EXPECT_NO_THROW(zentrik::nextNumberedName("R1234567890", 2));
}

// numberWidthOfPattern returns an optional that is empty unless the text equals one of the four
// patterns exactly. A trailing space or a six-digit pattern is not accepted.
TEST(ProgramNumberingTest, WidthPatternsAreMatchedExactly) {
    EXPECT_EQ(zentrik::numberWidthOfPattern("01~99"), 2);
    EXPECT_EQ(zentrik::numberWidthOfPattern("001~999"), 3);
    EXPECT_EQ(zentrik::numberWidthOfPattern("0001~9999"), 4);
    EXPECT_EQ(zentrik::numberWidthOfPattern("00001~99999"), 5);
    for (const char* other : {"1~99", "01-99", "01~99 ", "", "000001~999999"})
        EXPECT_FALSE(zentrik::numberWidthOfPattern(other).has_value()) << other;
}

// A number fits when its decimal digit count is at most the width. Width 0 fits nothing, not even
// 0, and 4294967295 has ten digits, so it fits width 10 but not 9.
TEST(ProgramNumberingTest, NumberFitsWidthWhenNoLeadingDigitIsLost) {
    const struct {
        unsigned long long number;
        int width;
        bool fits;
    } cases[] = {{0, 2, true}, {99, 2, true}, {100, 2, false}, {999, 3, true}, {1000, 3, false},
                 {5, 0, false}, {0, 0, false}, {4294967295ULL, 10, true}, {4294967295ULL, 9, false},
                 {18446744073709551615ULL, 20, true}};
    for (const auto& c : cases) EXPECT_EQ(zentrik::numberFitsWidth(c.number, c.width), c.fits) << c.number << " " << c.width;
}

// Each step replaces the first match and then searches again from the start. Traced, AAAB with AB
// to BA becomes AABA, then ABAA, then BAAA. On TooLong or DoesNotEnd the name is returned
// unchanged.
TEST(NameReplacementTest, RepeatsFromTheStartUntilTheTextIsGone) {
    const struct {
        const char* name;
        const char* find;
        const char* replacement;
        ReplacementOutcome outcome;
        const char* result;
    } cases[] = {
        {"AABB", "AB", "A", ReplacementOutcome::Replaced, "AA"},
        {"ROUGH_A", "ROUGH", "FINISH", ReplacementOutcome::Replaced, "FINISH_A"},
        {"AAAB", "AB", "BA", ReplacementOutcome::Replaced, "BAAA"},
        {"X_X_X", "X", "Y", ReplacementOutcome::Replaced, "Y_Y_Y"},
        {"PROGRAM", "XY", "Z", ReplacementOutcome::NotFound, "PROGRAM"},
        // Each step lengthens the name: it passes the host's longest name and can never come back.
        {"AB", "AB", "AAB", ReplacementOutcome::TooLong, "AB"},
        // Equal lengths that make the text again never end.
        {"AB", "AB", "AB", ReplacementOutcome::DoesNotEnd, "AB"},
    };
    for (const auto& c : cases) {
        // 128 is the longest name the host takes, and is the limit passed throughout these tests.
        const zentrik::NameReplacement result = zentrik::replaceUntilGone(c.name, c.find, c.replacement, 128);
        EXPECT_EQ(result.outcome, c.outcome) << c.name << " " << c.find << " " << c.replacement;
        EXPECT_EQ(result.name, c.result) << c.name << " " << c.find << " " << c.replacement;
    }
}

// A replacement that brings the name to the host's longest name is made; one character more is not.
TEST(NameReplacementTest, ANameMayGrowToTheLongestTheHostTakesAndNoFurther) {
    constexpr std::size_t kLongest = 128;
    // 126 A's plus B is 127 characters; B to CC makes it exactly 128.
    const std::string fits = std::string(kLongest - 2, 'A') + "B";       // B -> CC: exactly the longest
    // 127 A's plus B is 128 characters; B to CC would make it 129.
    const std::string tooLong = std::string(kLongest - 1, 'A') + "B";    // B -> CC: one over
    const zentrik::NameReplacement made = zentrik::replaceUntilGone(fits, "B", "CC", kLongest);
    EXPECT_EQ(made.outcome, ReplacementOutcome::Replaced);
    EXPECT_EQ(made.name, std::string(kLongest - 2, 'A') + "CC");
    const zentrik::NameReplacement refused = zentrik::replaceUntilGone(tooLong, "B", "CC", kLongest);
    EXPECT_EQ(refused.outcome, ReplacementOutcome::TooLong);
    EXPECT_EQ(refused.name, tooLong);
}

// CamFindReplace upper-cases the find text but uses the replacement as typed. The pair is refused
// when the replacement contains the upper-cased find text, as xLLy does for LL. Traced, DRILLING
// with LI to ILL becomes DRILILLNG, then DRIILLLLNG, which holds no LI.
TEST(CamFindReplaceTest, FindsTheUpperCasedTextAndWordsRefusalsForTheObjectKind) {
    const zentrik::CamFindReplaceTexts texts = {"not in name", "too long"};
    const struct {
        const char* name;
        const char* find;
        const char* replacement;
        const char* pairRefusal;  // null: the pair is taken
        const char* result;       // null: the name is refused
        const char* refusal;
    } cases[] = {
        {"CAVITY_MILL", "mill", "CUT", nullptr, "CAVITY_CUT", nullptr},
        {"AABB", "ab", "A", nullptr, "AA", nullptr},
        // The replacement is used as typed: in lower case it cannot be found again.
        {"AABB", "ab", "ab", nullptr, "AabB", nullptr},
        {"DRILLING", "mill", "CUT", nullptr, nullptr, "not in name"},
        {"DRILLING", "il", "LLII", nullptr, nullptr, "too long"},
        {"DRILLING", "li", "ILL", nullptr, "DRIILLLLNG", nullptr},
        {"DRILLING", "ll", "xLLy", "替换字符串中不能包含查找字符串", nullptr, nullptr},
        {"DRILLING", "L", "L", "替换字符串中不能包含查找字符串", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.find + " -> " + c.replacement);
        const zentrik::CamFindReplace rule(c.find, c.replacement, texts, 128);
        const char* pairRefusal = rule.pairRefusal();
        // A null pair refusal is compared as the empty string.
        EXPECT_EQ(pairRefusal ? std::string(pairRefusal) : std::string(), c.pairRefusal ? c.pairRefusal : "");
        if (pairRefusal != nullptr) continue;
        // Preset to a non-null value so the test proves that rename writes nullptr on success.
        const char* refusal = "unset";
        const std::optional<std::string> renamed = rule.rename(c.name, refusal);
        if (c.result != nullptr) {
            ASSERT_TRUE(renamed.has_value());
            EXPECT_EQ(*renamed, c.result);
            EXPECT_EQ(refusal, nullptr);
        } else {
            EXPECT_FALSE(renamed.has_value());
            ASSERT_NE(refusal, nullptr);
            EXPECT_STREQ(refusal, c.refusal);
        }
    }
}

// sequenceName pads to two digits but never truncates: 100 gives ROUGH100, and an empty master
// gives just the digits.
TEST(SequenceNameTest, NumbersHaveTwoDigitsAtLeastAndAreNeverCut) {
    const struct {
        std::size_t number;
        const char* name;
    } cases[] = {{1, "ROUGH01"}, {9, "ROUGH09"}, {10, "ROUGH10"}, {99, "ROUGH99"}, {100, "ROUGH100"}, {105, "ROUGH105"},
                 {4294967296ULL, "ROUGH4294967296"}};
    for (const auto& c : cases) EXPECT_EQ(zentrik::sequenceName("ROUGH", c.number), c.name) << c.number;
    EXPECT_EQ(zentrik::sequenceName("", 3), "03");
}

}  // namespace
