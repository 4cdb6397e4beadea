// The PMI classification tables at their ends: the last value of each has its row, the values
// just outside have none.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/pmi/PmiClassificationTables.hpp"

namespace {

using zentrik::pmi::ToleranceCell;

TEST(PmiClassificationTables, TheLastRowIsReadAndNothingPastIt) {
    // The characteristics run to "other" (14), the frame styles to the composite frame (1), the
    // tolerance types to limits and fits (11).
    const auto last = zentrik::pmi::characteristicTexts(14);
    ASSERT_TRUE(last.has_value());
    EXPECT_STREQ(last->name, "未知X");
    EXPECT_STREQ(last->icon, "quantity_drafting");
    EXPECT_STREQ(zentrik::pmi::characteristicTexts(0)->name, "直线度");
    EXPECT_EQ(zentrik::pmi::characteristicTexts(15), std::nullopt);
    EXPECT_EQ(zentrik::pmi::characteristicTexts(-1), std::nullopt);

    EXPECT_STREQ(zentrik::pmi::frameStyleText(0), "单选框");
    EXPECT_STREQ(zentrik::pmi::frameStyleText(1), "复选框");
    EXPECT_STREQ(zentrik::pmi::frameStyleText(2), "");
    EXPECT_STREQ(zentrik::pmi::frameStyleText(-1), "");

    const auto fit = zentrik::pmi::toleranceTexts(zentrik::pmi::kLimitAndFitToleranceType);
    ASSERT_TRUE(fit.has_value());
    EXPECT_STREQ(fit->name, "限制和拟合");
    EXPECT_EQ(fit->upper, ToleranceCell::Upper);
    EXPECT_EQ(fit->lower, ToleranceCell::Lower);
    EXPECT_STREQ(zentrik::pmi::toleranceTexts(0)->name, "无公差");
    EXPECT_EQ(zentrik::pmi::toleranceTexts(zentrik::pmi::kLimitAndFitToleranceType + 1), std::nullopt);
    EXPECT_EQ(zentrik::pmi::toleranceTexts(-1), std::nullopt);
}

}  // namespace
