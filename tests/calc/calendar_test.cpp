#include "calendar.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace calc;
using calc_test::D;
using calc_test::Iso;

namespace {

TEST(Calendar, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeap(2012));
    EXPECT_TRUE(IsLeap(2000));
    EXPECT_TRUE(IsLeap(4));
    EXPECT_FALSE(IsLeap(1900));
    EXPECT_FALSE(IsLeap(2010));
    EXPECT_FALSE(IsLeap(1));
    int const common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(MonthLength(2010, month), common[month - 1]) << month;
        EXPECT_EQ(MonthLength(2012, month), month == 2 ? 29 : common[month - 1]) << month;
    }
}

TEST(Calendar, SerialNumbersOfKnownDays)
{
    EXPECT_EQ(D(1899, 12, 30), 0);
    EXPECT_EQ(D(1900, 1, 1), 2);
    EXPECT_EQ(D(1899, 12, 29), -1);
    EXPECT_EQ(D(1970, 1, 1), 25569);
    EXPECT_EQ(D(1, 1, 1), FirstDay);
    EXPECT_EQ(D(9999, 12, 31), LastDay);
}

// Every day of the calendar, walked one at a time against an independent count.
TEST(Calendar, SplitAndMakeRoundTripOverEveryDay)
{
    int year = 1, month = 1, day = 1;
    long mismatches = 0;
    for (std::int64_t serial = FirstDay; serial <= LastDay; ++serial) {
        auto const split = SplitDate(static_cast<TDateTime>(serial));
        if (split.Year != year || split.Month != month || split.Day != day
            || MakeDate(year, month, day) != static_cast<TDateTime>(serial))
            ++mismatches;
        if (++day > MonthLength(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(year, 10000);
}

// Below day 0 the whole part still names the day and the fraction's magnitude is the time.
TEST(Calendar, ValuesAroundDayZeroWithATimeOfDay)
{
    EXPECT_EQ(Iso(-1.25), "1899-12-29 06:00");
    EXPECT_EQ(Iso(-0.25), "1899-12-30 06:00");
    EXPECT_EQ(Iso(0.75), "1899-12-30 18:00");
}

TEST(Calendar, MakeDateRejectsEverythingOutsideTheCalendar)
{
    struct Case
    {
        int year, month, day;
    };
    for (auto const &c : {Case{0, 1, 1}, Case{10000, 1, 1}, Case{-1, 6, 1}, Case{2010, 0, 1},
             Case{2010, 13, 1}, Case{2010, 2, 29}, Case{2012, 2, 30}, Case{2010, 4, 31},
             Case{2010, 1, 0}, Case{2010, 1, 32}}) {
        try {
            MakeDate(c.year, c.month, c.day);
            ADD_FAILURE() << c.year << '-' << c.month << '-' << c.day << " was accepted";
        } catch (const DateEncodeError &error) {
            EXPECT_STREQ(error.what(), "Invalid argument to date encode");
        }
    }
    static_assert(std::is_base_of_v<std::exception, DateEncodeError>);
}

TEST(Calendar, SplitDateRejectsDaysOutsideTheCalendar)
{
    EXPECT_THROW(SplitDate(static_cast<TDateTime>(FirstDay - 1)), DateEncodeError);
    EXPECT_THROW(SplitDate(static_cast<TDateTime>(LastDay + 1)), DateEncodeError);
    EXPECT_THROW(SplitDate(std::numeric_limits<double>::infinity()), DateEncodeError);
    EXPECT_NO_THROW(SplitDate(LastDay + 0.999));
}

TEST(Calendar, WholeDaysTruncatesTowardZeroAndSaturates)
{
    EXPECT_EQ(WholeDays(2.9), 2);
    EXPECT_EQ(WholeDays(-1.5), -1);
    EXPECT_EQ(WholeDays(-0.25), 0);
    EXPECT_EQ(WholeDays(std::nan("")), 0);
    EXPECT_EQ(WholeDays(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(WholeDays(-1e300), std::numeric_limits<std::int64_t>::min());
}

struct MonthShift
{
    const char *name;
    TDateTime from;
    std::int64_t months;
    const char *expected;
};

class ShiftMonthsTest : public testing::TestWithParam<MonthShift>
{ };

TEST_P(ShiftMonthsTest, LandsOnTheClampedDayKeepingTheTime)
{
    EXPECT_EQ(Iso(ShiftMonths(GetParam().from, GetParam().months)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Calendar, ShiftMonthsTest,
    testing::Values(MonthShift{"ClampsToFebruary", D(2010, 1, 31), 1, "2010-02-28"},
        MonthShift{"ClampsToLeapFebruary", D(2012, 1, 31), 1, "2012-02-29"},
        MonthShift{"BackIntoPreviousYear", D(2010, 3, 31), -13, "2009-02-28"},
        MonthShift{"ForwardAcrossYears", D(2010, 11, 15), 14, "2012-01-15"},
        MonthShift{"ExactlyBackAYear", D(2010, 1, 1), -12, "2009-01-01"},
        MonthShift{"TimeCrossesDayZeroForward", -1.25, 1, "1900-01-29 06:00"},
        MonthShift{"TimeCrossesDayZeroBack", D(1900, 1, 29) + 0.25, -1, "1899-12-29 06:00"},
        MonthShift{"LastMonth", D(9999, 11, 30), 1, "9999-12-30"},
        MonthShift{"FirstMonth", D(1, 2, 28), -1, "0001-01-28"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Calendar, ShiftMonthsAndYearsFailOutsideYearsOneTo9999)
{
    auto const max64 = std::numeric_limits<std::int64_t>::max();
    auto const min64 = std::numeric_limits<std::int64_t>::min();
    EXPECT_THROW(ShiftMonths(D(9999, 12, 31), 1), DateEncodeError);
    EXPECT_THROW(ShiftMonths(D(1, 1, 1), -1), DateEncodeError);
    EXPECT_THROW(ShiftMonths(D(2010, 1, 1), max64), DateEncodeError);
    EXPECT_THROW(ShiftMonths(D(2010, 1, 1), min64), DateEncodeError);
    EXPECT_THROW(ShiftYears(D(2010, 1, 1), 7990), DateEncodeError);
    EXPECT_THROW(ShiftYears(D(2010, 1, 1), -2010), DateEncodeError);
    EXPECT_THROW(ShiftYears(D(2010, 1, 1), max64), DateEncodeError);
    EXPECT_THROW(ShiftYears(D(2010, 1, 1), min64), DateEncodeError);
    EXPECT_EQ(Iso(ShiftYears(D(2012, 2, 29), 1)), "2013-02-28");
    EXPECT_EQ(Iso(ShiftYears(D(2010, 6, 1), 7989)), "9999-06-01");
}

// The day moves, the time of day stays: T + n would put 1899-12-29 06:00 plus two days at
// 1899-12-30 18:00.
TEST(Calendar, ShiftDaysKeepsTheTimeOfDayAcrossDayZero)
{
    EXPECT_EQ(Iso(ShiftDays(-1.25, 2)), "1899-12-31 06:00");
    EXPECT_EQ(Iso(ShiftDays(1.25, -2)), "1899-12-29 06:00");
    EXPECT_EQ(ShiftDays(-1.25, 2), 1.25);
    EXPECT_EQ(ShiftDays(D(2010, 5, 10), 7), D(2010, 5, 17));
    EXPECT_EQ(ShiftDays(D(2010, 5, 10), -40000), D(2010, 5, 10) - 40000);
}

TEST(Calendar, ShiftDaysFailsOutsideTheCalendar)
{
    EXPECT_THROW(ShiftDays(D(9999, 12, 31), 1), DateEncodeError);
    EXPECT_THROW(ShiftDays(D(1, 1, 1), -1), DateEncodeError);
    EXPECT_THROW(ShiftDays(0, std::numeric_limits<std::int64_t>::max()), DateEncodeError);
    EXPECT_THROW(ShiftDays(0, std::numeric_limits<std::int64_t>::min()), DateEncodeError);
    EXPECT_EQ(ShiftDays(D(1, 1, 1), LastDay - FirstDay), D(9999, 12, 31));
}

TEST(Calendar, MonthEndIsTheLastMomentOfTheMonth)
{
    EXPECT_EQ(WholeDays(MonthEnd(2010, 2)), WholeDays(D(2010, 2, 28)));
    EXPECT_NEAR(TimeOfDay(MonthEnd(2010, 2)), 1.0 - 1.0 / 86400000, 1e-9);
    EXPECT_EQ(Iso(MonthEnd(1850, 1)).substr(0, 10), "1850-01-31");
    EXPECT_NEAR(TimeOfDay(MonthEnd(1850, 1)), 1.0 - 1.0 / 86400000, 1e-9);
    EXPECT_THROW(MonthEnd(10000, 1), DateEncodeError);
    EXPECT_THROW(MonthEnd(2010, 13), DateEncodeError);
}

TEST(Calendar, CurrentDateCanBeFixed)
{
    SetFixedToday(D(2020, 6, 15) + 0.7);
    EXPECT_EQ(CurrentDate(), D(2020, 6, 15));
    SetFixedToday(std::nullopt);
    auto const today = CurrentDate();
    EXPECT_EQ(today, std::trunc(today));
    EXPECT_GT(today, D(2020, 1, 1));
}

} // namespace
