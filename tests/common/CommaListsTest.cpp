/*
 * Tests the comma-list helpers, where an item is the text before each comma, so text after the
 * last comma is never an item. countCommaItems counts commas. getCommaItem returns the item at an
 * index, or an empty string when there is none. findCommaItem gives the first item equal up to
 * ASCII letter case, or -1. trimCommaItems trims every item and drops the tail.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CommaLists.hpp"

namespace {

// Seeds the output with stale text, so each test shows that getCommaItem overwrites it even when
// the index has no item.
std::string item(const std::string& list, int index) {
    std::string text = "stale";
    zentrik::getCommaItem(list, index, text);
    return text;
}

TEST(CommaListsTest, ItemsAreCountedByTheirCommas) {
    EXPECT_EQ(zentrik::countCommaItems("0.1,0.2,0.3,"), 3);
    // Three values but only two commas: the unterminated 0.3 is not counted.
    EXPECT_EQ(zentrik::countCommaItems("0.1,0.2,0.3"), 2);
    EXPECT_EQ(zentrik::countCommaItems(""), 0);
    EXPECT_EQ(zentrik::countCommaItems("no comma"), 0);
    EXPECT_EQ(zentrik::countCommaItems(",,"), 2);
}

TEST(CommaListsTest, GetsItemsAsTheyStandAndNeverTheTextAfterTheLastComma) {
    const std::string complete = "a, b ,c,";
    EXPECT_EQ(item(complete, 0), "a");
    EXPECT_EQ(item(complete, 1), " b ");
    EXPECT_EQ(item(complete, 2), "c");
    // Indexes from the count upward, and indexes below zero, all give an empty string.
    EXPECT_EQ(item(complete, 3), "");
    EXPECT_EQ(item(complete, 5), "");
    EXPECT_EQ(item(complete, -1), "");

    const std::string unfinished = "a, b ,c";
    EXPECT_EQ(item(unfinished, 1), " b ");
    EXPECT_EQ(item(unfinished, 2), "");

    // A leading comma makes an empty first item.
    EXPECT_EQ(item(",x,", 0), "");
    EXPECT_EQ(item(",x,", 1), "x");
    EXPECT_EQ(item("", 0), "");
    const std::string longItem(3000, 'i');
    EXPECT_EQ(item("a," + longItem + ",", 1), longItem);
}

TEST(CommaListsTest, FindsItemsWithoutRegardToAsciiLetterCase) {
    const std::string list = "h7,g6,js5,";
    EXPECT_EQ(zentrik::findCommaItem(list, "G6"), 1);
    EXPECT_EQ(zentrik::findCommaItem(list, "H7"), 0);
    EXPECT_EQ(zentrik::findCommaItem(list, "Js5"), 2);
    EXPECT_EQ(zentrik::findCommaItem(list, "g"), -1);
    EXPECT_EQ(zentrik::findCommaItem("h7,g6,js5", "js5"), -1) << "text after the last comma is no item";
    EXPECT_EQ(zentrik::findCommaItem("a,A,", "a"), 0) << "the first equal item";
    EXPECT_EQ(zentrik::findCommaItem(" a,", "a"), -1) << "blanks are part of the item";
    // An empty search text matches an empty item, but an empty list has no items at all.
    EXPECT_EQ(zentrik::findCommaItem("x,,", ""), 1);
    EXPECT_EQ(zentrik::findCommaItem("", ""), -1);
    EXPECT_EQ(zentrik::findCommaItem("", "a"), -1);
    EXPECT_EQ(zentrik::findCommaItem("\xC3\xA4,", "\xC3\x84"), -1) << "only ASCII letters fold";
    const std::string longItem(1000, 'q');
    EXPECT_EQ(zentrik::findCommaItem("a," + longItem + ",", std::string(1000, 'Q')), 1);
}

TEST(CommaListsTest, TrimsEveryItemAndDropsTextAfterTheLastComma) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" a ,\tb\t, c c ,", "a,b,c c,"},
        {" a , b", "a,"},
        {"   ,", ","},
        {"", ""},
        {"no comma", ""},
        {" 名称 ,", "名称,"},
    };
    for (const auto& [before, after] : cases) {
        std::string list = before;
        zentrik::trimCommaItems(list);
        EXPECT_EQ(list, after) << '"' << before << '"';
    }
}

}  // namespace
