// The numbering rules of program-group names and the repeated find and replace.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "cam/programs/NameReplacement.hpp"
#include "cam/programs/ProgramNumbering.hpp"

namespace {

using zentrik::ReplacementOutcome;

TEST(ProgramNumberingTest, CountsTrailingDigits) {
    const struct {
        const char* name;
        int digits;
    } cases[] = {{"PROGRAM", 0}, {"CAVITY7", 1}, {"CAVITY099", 3}, {"P_09", 2}, {"123", 3}, {"", 0}, {"A1B", 0}, {"程序12", 2}};
    for (const auto& c : cases) EXPECT_EQ(zentrik::trailingDigitCount(c.name), c.digits) << c.name;
}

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

TEST(ProgramNumberingTest, MoreThanTenTrailingDigitsHaveNoNextName) {
    EXPECT_THROW(zentrik::nextNumberedName("R12345678901", 2), std::out_of_range);
    EXPECT_NO_THROW(zentrik::nextNumberedName("R1234567890", 2));
}

TEST(ProgramNumberingTest, WidthPatternsAreMatchedExactly) {
    EXPECT_EQ(zentrik::numberWidthOfPattern("01~99"), 2);
    EXPECT_EQ(zentrik::numberWidthOfPattern("001~999"), 3);
    EXPECT_EQ(zentrik::numberWidthOfPattern("0001~9999"), 4);
    EXPECT_EQ(zentrik::numberWidthOfPattern("00001~99999"), 5);
    for (const char* other : {"1~99", "01-99", "01~99 ", "", "000001~999999"})
        EXPECT_FALSE(zentrik::numberWidthOfPattern(other).has_value()) << other;
}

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
        const zentrik::NameReplacement result = zentrik::replaceUntilGone(c.name, c.find, c.replacement, 128);
        EXPECT_EQ(result.outcome, c.outcome) << c.name << " " << c.find << " " << c.replacement;
        EXPECT_EQ(result.name, c.result) << c.name << " " << c.find << " " << c.replacement;
    }
}

}  // namespace
