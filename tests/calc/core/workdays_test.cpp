#include "holiday_rules.h"
#include "test_support.h"
#include "workdays.h"

#include <gtest/gtest.h>

#include <string>

using namespace calc;

namespace {

std::int64_t Day(int year, int month, int day)
{
    return DaysFromCivil(year, month, day);
}

std::string Iso(std::int64_t day)
{
    return IsoDateText(day);
}

constexpr WeekendMask FridaySaturday = 0b011'0000;
constexpr WeekendMask FridayOnly = 0b001'0000;
constexpr WeekendMask NoWeekend = 0;

struct CountCase
{
    const char *name;
    const char *region; // "" for none
    WeekendMask weekend;
    Ymd from, to;
    std::int64_t count, back; // Count(from, to), Count(to, from)
    friend void PrintTo(const CountCase &c, std::ostream *os) { *os << c.name; }
};

class CountTest : public testing::TestWithParam<CountCase>
{ };

// The way back counts [to, from), not (from, to]: the two differ by whether each end is a working
// day. Adding the count to from lands on to when to is a working day.
TEST_P(CountTest, CountsAndAddsBack)
{
    auto const &c = GetParam();
    auto const *region = *c.region ? FindRegion(c.region) : nullptr;
    ASSERT_TRUE(region || !*c.region) << c.region;
    WorkingDays const days(c.weekend, region);
    auto const from = DaysFromCivil(c.from), to = DaysFromCivil(c.to);
    EXPECT_EQ(days.Count(from, to), c.count);
    EXPECT_EQ(days.Count(to, from), c.back);
    if (days.IsWorkingDay(to)) {
        EXPECT_EQ(Iso(days.Add(from, c.count)), Iso(to));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CountTest, testing::Values(
    CountCase{"SameDay", "", SaturdaySunday, {2024, 5, 6}, {2024, 5, 6}, 0, 0},
    CountCase{"MondayToMonday", "", SaturdaySunday, {2024, 5, 6}, {2024, 5, 13}, 5, -5},
    CountCase{"FridayToMonday", "", SaturdaySunday, {2024, 5, 10}, {2024, 5, 13}, 1, -1},
    CountCase{"SaturdayToSunday", "", SaturdaySunday, {2024, 5, 11}, {2024, 5, 12}, 0, 0},
    CountCase{"FridayToSunday", "", SaturdaySunday, {2024, 5, 10}, {2024, 5, 12}, 0, -1},
    CountCase{"ThursdayToSundayFriSat", "", FridaySaturday, {2024, 5, 9}, {2024, 5, 12}, 1, -1},
    CountCase{"WeekFridayOnly", "", FridayOnly, {2024, 5, 6}, {2024, 5, 13}, 6, -6},
    CountCase{"NoWeekendYear", "", NoWeekend, {2023, 12, 31}, {2024, 12, 31}, 366, -366},
    CountCase{"CalendarEnds", "", SaturdaySunday, {1, 1, 1}, {9999, 12, 31}, 2608614, -2608614},
    CountCase{"UsIndependenceDaySundayToMonday", "US", SaturdaySunday, {2021, 7, 2}, {2021, 7, 6}, 1, -1},
    CountCase{"UsNewYearSaturdayOnFriday", "US", SaturdaySunday, {2021, 12, 30}, {2022, 1, 3}, 1, -1},
    CountCase{"UsJuneteenthFrom2021", "US", SaturdaySunday, {2020, 6, 18}, {2020, 6, 19}, 1, -1},
    CountCase{"UsJuneteenth2023", "US", SaturdaySunday, {2023, 6, 16}, {2023, 6, 20}, 1, -1},
    CountCase{"UsThanksgiving", "US", SaturdaySunday, {2024, 11, 27}, {2024, 11, 29}, 1, -1},
    CountCase{"UsYear2024", "US", SaturdaySunday, {2023, 12, 31}, {2024, 12, 31}, 251, -250}
), [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(WorkingDays, NoWorkingDayInTheWeek)
{
    WorkingDays const days(AllWeekend);
    EXPECT_EQ(days.Count(Day(2024, 1, 1), Day(2024, 12, 31)), 0);
    EXPECT_EQ(days.Add(Day(2024, 1, 1), 0), Day(2024, 1, 1));
    EXPECT_THROW(days.Add(Day(2024, 1, 1), 1), WorkdaysError);
    EXPECT_THROW(days.Add(Day(2024, 1, 1), -1), WorkdaysError);
}

TEST(WorkingDays, OutsideTheRegionsYearsNamesThem)
{
    WorkingDays const days(SaturdaySunday, FindRegion("us"));
    try {
        days.Count(Day(1969, 12, 31), Day(1970, 1, 5));
        FAIL();
    } catch (const WorkdaysError &e) {
        EXPECT_EQ(e.kind, WorkdaysError::Kind::OutsideYears);
        EXPECT_EQ(std::string(e.what()), "The holidays of US are known for the years 1970 to 2099");
    }
    EXPECT_THROW(days.Add(Day(2099, 12, 30), 2), WorkdaysError);
    EXPECT_EQ(Iso(days.Add(Day(2099, 12, 30), 1)), "2099-12-31");
    EXPECT_THROW(days.Add(Day(1970, 1, 2), -1), WorkdaysError);
}

TEST(WorkingDays, LeavingTheCalendarIsADateError)
{
    WorkingDays const days(SaturdaySunday);
    EXPECT_THROW(days.Add(Day(9999, 12, 31), 1), DateEncodeError);
    EXPECT_THROW(days.Add(Day(1, 1, 1), -1), DateEncodeError);
    EXPECT_THROW(days.Add(Day(2000, 1, 1), INT64_MAX), DateEncodeError);
    EXPECT_THROW(days.Add(Day(2000, 1, 1), INT64_MIN), DateEncodeError);
}

} // namespace
