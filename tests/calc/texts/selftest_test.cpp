#include "random.h"
#include "selftest.h"
#include "test_support.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace calc;
using calc_test::D;

namespace {

TEST(SelfTestPair, LeapDayClampedByTheYearStepIsReportedOneDayEarly)
{
    QLocale::setDefault(QLocale::c());
    auto const pair = CheckPair(D(2016, 2, 29), D(2018, 3, 29));
    EXPECT_EQ(pair.Error, -1);
    EXPECT_TRUE(IsReported(pair, 1));
    EXPECT_FALSE(IsReported(pair, 2));
    EXPECT_EQ(ReportLine(7, pair),
        "#7: 2/29/16 to 3/29/18, Diff(2Y, 1M, 0W, 0D), Recalc YMD Date: "
        "3/28/18  Recalc error: -1");
    EXPECT_EQ(
        SummaryLine(1000, 3, 1), "1000 tests completed, 3 date pairs with recaalc difference >= 1");
}

TEST(SelfTestPair, LaterFromDateComesBackAndDmyIsOnlyShown)
{
    auto const pair = CheckPair(D(2010, 3, 31), D(2010, 2, 28));
    EXPECT_TRUE(pair.Subtract);
    EXPECT_EQ(pair.Error, 0);
    EXPECT_TRUE(IsReported(pair, 0)) << "threshold 0 reports every pair";
    EXPECT_FALSE(IsReported(pair, 1));
    EXPECT_EQ(pair.RecalcDMY, D(2010, 2, 28));
    auto const same = CheckPair(D(2010, 5, 10), D(2010, 5, 10));
    EXPECT_EQ(same.Years + same.Months + same.Weeks + same.Days, 0);
    EXPECT_EQ(same.Error, 0);
}

TEST(SelfTestPair, DrawsDate1ThenDate2AroundToday)
{
    SetFixedToday(D(2020, 6, 15));
    SetRandomState(0);
    auto const first = DrawPair();
    EXPECT_EQ(first.Date1, D(2020, 6, 15) - 18000 + 0);
    EXPECT_EQ(first.Date2, D(2020, 6, 15) - 18000 + 1129);
    SetFixedToday(std::nullopt);
}

} // namespace
