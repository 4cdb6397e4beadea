// The notes on a chosen zone or fit.
#include <gtest/gtest.h>

#include <string>

#include "drafting/fit/FitNoteGroups.hpp"

namespace {

// The number of the group (from 1) that holds the symbol on that page, 0 for none.
int groupNumber(int page, const std::string& symbol) {
    const zentrik::FitNoteGroup* group = zentrik::findFitNoteGroup(page, symbol);
    return group == nullptr ? 0 : static_cast<int>(group - zentrik::fitNoteGroups().data()) + 1;
}

TEST(FitNoteGroupsTest, EveryGroupHasItsThreeLines) {
    ASSERT_EQ(zentrik::fitNoteGroups().size(), 25u);
    for (const zentrik::FitNoteGroup& group : zentrik::fitNoteGroups()) {
        EXPECT_EQ(std::string(group.assembly).rfind("装配方法: ", 0), 0u) << group.assembly;
        EXPECT_EQ(std::string(group.characteristic).rfind("配合特性: ", 0), 0u) << group.characteristic;
        EXPECT_EQ(std::string(group.conditions).rfind("使用条件: ", 0), 0u) << group.conditions;
        EXPECT_FALSE(group.holeBasis.empty());
    }
}

TEST(FitNoteGroupsTest, TheFirstGroupThatListsTheSymbolOnItsPageWins) {
    const struct {
        int page;
        const char* symbol;
        int group;
    } cases[] = {
        {2, "H7/g6", 19}, {3, "G7/h6", 19}, {3, "H7/h6", 17}, {2, "H7/h6", 17}, {2, "H7/v6", 1},
        {2, "h7/g6", 19},  // the key is upper case
        {2, "H7/u6", 2},  {3, "U7/h6", 2},  {2, "H8/p7", 5},  {2, "H11/c11", 25}, {3, "C11/h11", 25},
        {2, "H9/h9", 18}, {3, "E8/h8", 22},
        {3, "H11/c11", 0}, {2, "C11/h11", 0}, {3, "H7/v6", 0},  // each page has its own list
        {2, "H7 / g6", 0}, {2, "H8/r7", 0},
        {0, "H7/g6", 0},  {1, "H7/g6", 0},  // zone pages have no fit notes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " on page " + std::to_string(c.page));
        EXPECT_EQ(groupNumber(c.page, c.symbol), c.group);
    }
}

TEST(FitNoteGroupsTest, FitNotesAreTheHeadingAndTheGroupsLines) {
    EXPECT_EQ(zentrik::fitNote(2, "H7/g6"),
              "==配合方式==\n装配方法: 手旋进\n配合特性: 具有很小间隙\n使用条件: "
              "适用于有一定相对运动、运动速度不高并且精密定位的配合、以及运动可能有冲击但又能保证零件同心度或紧密性的配合。\n");
    EXPECT_EQ(zentrik::fitNote(2, "H7/z6"),
              "==配合方式==\n装配方法: 温差法\n配合特性: 特重型压入配合\n使用条件: "
              "用于承受很大的转矩或变载、冲击、振动负荷处、配合处不加紧固件、材料的许用应力要求很大。\n");
    EXPECT_EQ(zentrik::fitNote(3, "H11/c11"), "==配合方式==\n无特殊规定！\n");
}

TEST(FitNoteGroupsTest, ZoneNotesShowTheSymbolAndItsLimits) {
    EXPECT_EQ(zentrik::zoneNote(1, "js6", 0.0065, -0.0065), "==基轴制==\n公差符号:js6\n上公差:0.006500\n下公差:-0.006500");
    EXPECT_EQ(zentrik::zoneNote(0, "H7", 0.021, 0), "==基孔制==\n公差符号:H7\n上公差:0.021000\n下公差:0.000000");
    // The symbol is shown as it stands, however long and whatever it holds.
    const std::string long_symbol(2000, 'H');
    EXPECT_EQ(zentrik::zoneNote(0, long_symbol + "%s", 0, 0),
              "==基孔制==\n公差符号:" + long_symbol + "%s\n上公差:0.000000\n下公差:0.000000");
    EXPECT_EQ(zentrik::zoneNote(2, "H7/g6", 0, 0), "");
}

}  // namespace
