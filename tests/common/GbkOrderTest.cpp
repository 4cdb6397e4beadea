// Texts ordered as the GBK code page orders their bytes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/GbkOrder.hpp"

namespace {

using zentrik::GbkLess;
using Texts = std::vector<std::string>;

TEST(GbkOrderTest, SortKeysAreTheGbkBytes) {
    EXPECT_EQ(zentrik::gbkSortKey("工区安"), "\xB9\xA4\xC7\xF8\xB0\xB2");
    EXPECT_EQ(zentrik::gbkSortKey("Top 1"), "Top 1");
    EXPECT_EQ(zentrik::gbkSortKey(""), "");
}

TEST(GbkOrderTest, SetsComeOutInGbkOrderWithoutDuplicates) {
    struct Case {
        const char* name;
        Texts in;
        Texts out;
    };
    const Case cases[] = {
        // UTF-8 has 区 (U+533A) before 尺 (U+5C3A) before 工 (U+5DE5); GBK the other way round.
        {"categories", {"区域", "工程图辅助", "尺寸公差", "PMI属性", "安全标记", "专用信息", "尺寸公差"},
         {"PMI属性", "安全标记", "尺寸公差", "工程图辅助", "区域", "专用信息"}},
        {"ASCII first, empty text first of all", {"俯视图", "", "Top", "前视图", "Front"}, {"", "Front", "Top", "俯视图", "前视图"}},
        // Characters GBK lacks still have a place, and one place only.
        {"beyond GBK", {"𠀀", "a", "😀", "𠀀"}, {"a", "😀", "𠀀"}},
        // Bytes that are not UTF-8 are kept and ordered, never lost or merged.
        {"not UTF-8", {"\xFF", "\xFE", "a\xFF", "a", "\xFF"}, {"a", "a\xFF", "\xFE", "\xFF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<std::string, GbkLess> sorted(c.in.begin(), c.in.end());
        EXPECT_EQ(Texts(sorted.begin(), sorted.end()), c.out);
    }
}

}  // namespace
