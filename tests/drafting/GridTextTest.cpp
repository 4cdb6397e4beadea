/*
 * Checks the grid layout's text helpers. splitByDelimiters appends the non-empty pieces of a text
 * to a vector, splitting at any character of the delimiter set, and trimChars strips a set of
 * characters from both ends of a string in place.
 */
#include <gtest/gtest.h>

#include "drafting/fit/GridText.hpp"

namespace {

using Pieces = std::vector<std::string>;

TEST(GridTextTest, SplitByDelimitersDropsEmptyPieces) {
    const struct {
        const char* text;
        const char* delimiters;
        Pieces pieces;
    } cases[] = {
        {"a,,b,", ",", {"a", "b"}},
        {",,,", ",", {}},
        {"", ",", {}},
        {",,H7|1,,NA,", ",", {"H7|1", "NA"}},
        {"H7|", "|", {"H7"}},
        {" g6 |2", "|", {" g6 ", "2"}},
        {"a;b,c", ",;", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // The vector starts with "kept" so the check shows that pieces are appended after what was
        // already there, not put in its place.
        Pieces pieces{"kept"};
        zentrik::splitByDelimiters(c.text, pieces, c.delimiters);
        Pieces expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(pieces, expected) << c.text;
    }
}

TEST(GridTextTest, TrimCharsRemovesTheSetAtBothEnds) {
    const std::string blanks = " \t\r\n\v\f";
    const std::pair<std::string, std::string> cases[] = {
        {" \tH7\r\n", "H7"}, {"   ", ""}, {"", ""}, {"H7", "H7"}, {" H 7 ", "H 7"}};
    for (const auto& [text, trimmed] : cases) {
        std::string value = text;
        zentrik::trimChars(value, blanks);
        EXPECT_EQ(value, trimmed);
    }
}

}  // namespace
