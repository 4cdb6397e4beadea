// The notes on a chosen zone or fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "drafting/fit/FitNoteGroups.hpp"

namespace {

// The number of the group (from 1) that holds the symbol on that page, 0 for none.
int groupNumber(int page, const std::string& symbol) {
    // The returned pointer points into the vector returned by fitNoteGroups(). Subtracting that
    // vector's data() therefore gives the group's index.
    const zentrik::FitNoteGroup* group = zentrik::findFitNoteGroup(page, symbol);
    // Group numbers count from 1, so 0 is left free to mean that no group was found.
    return group == nullptr ? 0 : static_cast<int>(group - zentrik::fitNoteGroups().data()) + 1;
}

// The expected contents of one group: the fits listed for page 2 and for page 3, written in upper
// case, and the three note lines.
struct ExpectedGroup {
    std::vector<std::string> holeBasis;
    std::vector<std::string> shaftBasis;
    std::string assembly;
    std::string characteristic;
    std::string conditions;
};

// The 25 groups in the order they are tried, as the dialog's notes give them.
const std::vector<ExpectedGroup>& expectedGroups() {
    // Order matters here, because a lookup returns the first group that lists the fit on its page.
    // Some groups list nothing for page 3 (the first one, for example), so H7/v6 is found on page
    // 2 only. Groups 17 and 18 list the same fits for both pages.
    static const std::vector<ExpectedGroup> groups = {
        {{"H7/V6", "H7/X6", "H7/Y6", "H7/Z6"}, {}, "装配方法: 温差法", "配合特性: 特重型压入配合", "使用条件: 用于承受很大的转矩或变载、冲击、振动负荷处、配合处不加紧固件、材料的许用应力要求很大。"},
        {{"H7/U6", "H8/U7"}, {"U7/H6"}, "装配方法: 压力机或温差", "配合特性: 重型压入配合", "使用条件: 用于传递较大转矩，配合处不加紧固件即可得到十分牢固的连接。材料的许用应力要求较大。"},
        {{"H6/S5", "H6/T5", "H7/S6", "H7/T6", "H8/S7", "H8/T7"}, {"S6/H5", "T6/H5", "S7/H6", "T7/H6"}, "装配方法: 压力机或温差", "配合特性: 中型压入配合", "使用条件: 不加紧固件可传递较小的转矩，当材料强度不够时，可用来代替重型压入配合，但需加紧固件。"},
        {{"H6/P5", "H7/P6", "H7/R6"}, {"P6/H5", "P7/H6", "R7/H6"}, "装配方法: 压力机或温差", "配合特性: 轻型压入配合", "使用条件: 用于不拆卸的轻型过盈联接不依靠配合过盈量传递磨擦负荷，传递转矩时要增加紧固件，以及用于以高的定位精度达到部件的刚性及对中性要求。"},
        {{"H8/P7"}, {}, "装配方法: 压力机压入", "配合特性: 过盈概率66.8% - 93.6%", "使用条件: 用于可承受很大转矩，振动及冲击（但需附加紧固件），不经常拆卸的地方。同心度及配合紧密性较好。"},
        {{"H6/N5"}, {"N6/H5"}, "装配方法: 压力机压入", "配合特性: 过盈概率80%", "使用条件: 用于可承受很大转矩，振动及冲击（但需附加紧固件），不经常拆卸的地方。同心度及配合紧密性较好。"},
        {{"H7/N6"}, {"N7/H6"}, "装配方法: 压力机压入", "配合特性: 过盈概率77.7% - 82.4%", "使用条件: 用于可承受很大转矩，振动及冲击（但需附加紧固件），不经常拆卸的地方。同心度及配合紧密性较好。"},
        {{"H8/N7"}, {"N8/H7"}, "装配方法: 压力机压入", "配合特性: 过盈概率58.3% - 67.6%", "使用条件: 用于可承受很大转矩，振动及冲击（但需附加紧固件），不经常拆卸的地方。同心度及配合紧密性较好。"},
        {{"H6/M5", "H7/M6"}, {"M6/H5", "M7/H6"}, "装配方法: 铜锤打入", "配合特性: 过盈概率50% - 62.1%", "使用条件: 用于配合紧密不经常拆卸的地方。当配合长度大于1.5倍直径时，用来代替H7/n6，同心度好。"},
        {{"H8/M7"}, {"M8/H7"}, "装配方法: 铜锤打入", "配合特性: 过盈概率50% - 56%", "使用条件: 用于配合紧密不经常拆卸的地方。当配合长度大于1.5倍直径时，用来代替H7/n6，同心度好。"},
        {{"H6/K5"}, {"K6/H5"}, "装配方法: 手锤打入", "配合特性: 过盈概率46.2% - 49.1%", "使用条件: 用于受不大的冲击载荷处，同心度仍好，用于常拆卸部件。为广泛采用的一种过渡配合。"},
        {{"H7/K6"}, {"K7/H6"}, "装配方法: 手锤打入", "配合特性: 过盈概率41.7% - 45%", "使用条件: 用于受不大的冲击载荷处，同心度仍好，用于常拆卸部件。为广泛采用的一种过渡配合。"},
        {{"H8/K7"}, {"K8/H7"}, "装配方法: 手锤打入", "配合特性: 过盈概率41.7% - 54.2%", "使用条件: 用于受不大的冲击载荷处，同心度仍好，用于常拆卸部件。为广泛采用的一种过渡配合。"},
        {{"H6/JS5"}, {"JS6/H5"}, "装配方法: 手或木锤装卸", "配合特性: 过盈概率19.2% - 21.1%", "使用条件: 用于频繁拆卸同心度要求不高的地方， 是最松的一种过渡配合， 大部分都将得到间隙。"},
        {{"H7/JS6"}, {"JS7/H6"}, "装配方法: 手或木锤装卸", "配合特性: 过盈概率18.8% - 20%", "使用条件: 用于频繁拆卸同心度要求不高的地方， 是最松的一种过渡配合， 大部分都将得到间隙。"},
        {{"H8/JS7"}, {"JS8/H7"}, "装配方法: 手或木锤装卸", "配合特性: 过盈概率17.4% - 20.8%", "使用条件: 用于频繁拆卸同心度要求不高的地方， 是最松的一种过渡配合， 大部分都将得到间隙。"},
        {{"H6/H5", "H7/H6", "H8/H7"}, {"H6/H5", "H7/H6", "H8/H7"}, "装配方法: 加油后用手旋进", "配合特性: 配合间隙较小，能较好地对准中心。", "使用条件: 用于常拆卸或在调整时需移动或转动的联接处，或工作时滑移较慢并要求较好的导向精度的地方，和对同心度有一定要求通过紧固件传递扭矩的固定联接处。"},
        {{"H8/H8", "H9/H9", "H10/H10", "H11/H11"}, {"H8/H8", "H9/H9", "H10/H10", "H11/H11"}, "装配方法: 加油后用手旋进", "配合特性: 间隙定位配合", "使用条件: 适用于同心度要求较低、工作时一般无相对运动的配合及负载不大，无振动、拆卸方便，加键可传递扭矩的情况。"},
        {{"H6/G5", "H7/G6", "H8/G7"}, {"G6/H5", "G7/H6"}, "装配方法: 手旋进", "配合特性: 具有很小间隙", "使用条件: 适用于有一定相对运动、运动速度不高并且精密定位的配合、以及运动可能有冲击但又能保证零件同心度或紧密性的配合。"},
        {{"H6/F5", "H7/F6", "H8/F7"}, {"F6/H5", "F7/H6", "F8/H7"}, "装配方法: 手推滑进", "配合特性: 具有中等间隙", "使用条件: 广泛适用于普通机械中转速不大用普通润滑油或润滑脂润滑的滑动轴承，以及要求在轴上自由转动或移动的配合场合。"},
        {{"H8/F8", "H9/F9"}, {"F8/H8", "F9/H9"}, "装配方法: 手推滑进", "配合特性: 配合间隙较大，能保证良好润滑，允许在工作中发热", "使用条件: 可用于高转速或大跨度或多支点的轴和轴承以及精度低，同心度要求不高的在轴上转动零件与轴的配合。"},
        {{"H8/E7", "H8/E8"}, {"E8/H7", "E8/H8"}, "装配方法: 手轻推进", "配合特性: 配合间隙较大", "使用条件: 适用于高转速载荷不大、方向不变的轴与轴承的配合，或虽是中等转速但轴跨度长或三个以上支点的轴与轴承的配合。"},
        {{"H9/E9"}, {"E9/H9"}, "装配方法: 手轻推进", "配合特性: 配合间隙较大", "使用条件: 用于精度不高且有较松间隙的转动配合。"},
        {{"H8/D8", "H9/D9"}, {"D8/H8", "D9/H9"}, "装配方法: 轻推进", "配合特性: 配合间隙比较大", "使用条件: 用于精度不高，高速及负载不高的配合或高温条件下的转动配合，以及由于装配精度不高而引起偏斜的连接。"},
        {{"H11/C11"}, {"C11/H11"}, "装配方法: 轻推进", "配合特性: 配合间隙非常大", "使用条件: 用于转动很慢很松的配合；用于大公差与大间隙的外露组件；要求装配方便的很松的配合。"},
    };
    // The table is built once, on first use, and handed out by reference.
    return groups;
}

// Groups are compared position by position, so both their order and every string must match.
TEST(FitNoteGroupsTest, EveryGroupHoldsItsFitsAndItsThreeLinesExactly) {
    const std::vector<zentrik::FitNoteGroup>& groups = zentrik::fitNoteGroups();
    // ASSERT stops the test before the loop could index past the shorter list.
    ASSERT_EQ(groups.size(), expectedGroups().size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE("group " + std::to_string(i + 1));
        const ExpectedGroup& expected = expectedGroups()[i];
        EXPECT_EQ(groups[i].holeBasis, expected.holeBasis);
        EXPECT_EQ(groups[i].shaftBasis, expected.shaftBasis);
        EXPECT_EQ(groups[i].assembly, expected.assembly);
        EXPECT_EQ(groups[i].characteristic, expected.characteristic);
        EXPECT_EQ(groups[i].conditions, expected.conditions);
    }
}

// Every fit of every group gets the note of the first group that lists it on its page, also written
// as the grid shows it.
TEST(FitNoteGroupsTest, EveryListedFitGetsTheNoteOfTheFirstGroupListingIt) {
    for (int page : {2, 3}) {
        for (const ExpectedGroup& group : expectedGroups()) {
            // Page 2 is checked against the hole-basis lists and page 3 against the shaft-basis
            // lists.
            for (const std::string& fit : page == 2 ? group.holeBasis : group.shaftBasis) {
                SCOPED_TRACE(fit + " on page " + std::to_string(page));
                const ExpectedGroup* first = nullptr;
                // The first listing group is found here by a linear search of the expected table,
                // independently of findFitNoteGroup.
                for (const ExpectedGroup& candidate : expectedGroups()) {
                    const auto& list = page == 2 ? candidate.holeBasis : candidate.shaftBasis;
                    if (std::find(list.begin(), list.end(), fit) != list.end()) {
                        first = &candidate;
                        break;
                    }
                }
                ASSERT_NE(first, nullptr);
                // The note is the heading followed by the group's three lines, each ending in a
                // newline.
                const std::string note =
                    "==配合方式==\n" + first->assembly + "\n" + first->characteristic + "\n" + first->conditions + "\n";
                EXPECT_EQ(zentrik::fitNote(page, fit), note);
                // The shaft zone in lower case, as the grid shows a fit.
                std::string shown = fit;
                // Everything after the slash is lowered, so "H11/C11" becomes "H11/c11" and the
                // hole zone stays upper case. fitNote must give the same note for both spellings.
                for (std::size_t k = shown.find('/') + 1; k < shown.size(); ++k)
                    shown[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(shown[k])));
                EXPECT_EQ(zentrik::fitNote(page, shown), note) << shown;
            }
        }
    }
}

// The expected value is a group number counted from 1, or 0 for none. A lowered hole zone
// ("h7/g6") still matches, because the key is compared in upper case. Blanks ("H7 / g6") stop a
// match. A fit is only found in the list for its own page, and the zone pages 0 and 1 have no
// groups.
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
    // H11/c11 is not in page 3's list, which holds C11/H11, so the fixed short note is returned.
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
