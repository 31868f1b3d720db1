// Pairs of days through CalcDiff, against the borrowing table read a second way, and back through
// ShiftYMD. A later from date shifted back lands exactly on the to date. An earlier one shifted
// forward lands exactly too, except from a 29 February whose year step lands in a common year to
// a 29th, 30th or 31st (so no day was borrowed and the clamped day shows): one day early.

#include "borrowing_table.h"
#include "difference.h"
#include "shift.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace calc;
using calc_test::Date;

namespace {

using calc_model::Civil;

struct Tally
{
    std::int64_t pairs = 0, clampedMisses = 0;
    std::string firstFailure;
};

std::string Text(Civil c)
{
    return std::to_string(c.year) + '-' + std::to_string(c.month) + '-' + std::to_string(c.day);
}

void Check(std::int64_t from, Civil a, std::int64_t to, Civil b, Tally &tally)
{
    ++tally.pairs;
    calc_model::Difference got{-1, -1, -1, -1};
    CalcDiff(static_cast<TDateTime>(from), static_cast<TDateTime>(to), got.years, got.months,
        got.weeks, got.days);
    auto const expected = calc_model::Borrowing(a, b);
    bool const inRange = got.years >= 0 && got.months >= 0 && got.months <= 12 && got.weeks >= 0
        && got.weeks <= 4 && got.days >= 0 && got.days <= 6;
    bool const subtract = from > to;
    auto const back = WholeDays(ShiftYMD(
        static_cast<TDateTime>(from), got.years, got.months, Total(got.weeks, got.days), subtract));
    bool const clamped = !subtract && a.month == 2 && a.day == 29
        && calc_model::DaysIn(a.year + got.years, 2) == 28 && b.day >= 29;
    bool const lands = back == (clamped ? to - 1 : to);
    tally.clampedMisses += clamped && lands;
    if ((got == expected && inRange && lands) || !tally.firstFailure.empty())
        return;
    tally.firstFailure = Text(a) + " to " + Text(b) + ": (" + std::to_string(got.years) + ", "
        + std::to_string(got.months) + ", " + std::to_string(got.weeks) + ", "
        + std::to_string(got.days) + "), table (" + std::to_string(expected.years) + ", "
        + std::to_string(expected.months) + ", " + std::to_string(expected.weeks) + ", "
        + std::to_string(expected.days) + "), back to day " + std::to_string(back);
}

struct Window
{
    const char *name;
    Date first, last;
    std::int64_t clampedMisses; // counted by hand from the calendar
    friend void PrintTo(const Window &w, std::ostream *os) { *os << w.name; }
};

class EveryPair : public testing::TestWithParam<Window>
{ };

TEST_P(EveryPair, MatchesTheTableAndShiftsBack)
{
    auto const &window = GetParam();
    auto const first = WholeDays(window.first.value());
    auto const last = WholeDays(window.last.value());
    // The window's days walked one at a time, so that the table's side needs no conversion.
    std::vector<Civil> days;
    Civil c{window.first.year, window.first.month, window.first.day};
    for (auto day = first; day <= last; ++day) {
        days.push_back(c);
        if (++c.day > calc_model::DaysIn(c.year, c.month)) {
            c.day = 1;
            if (++c.month > 12)
                c.month = 1, ++c.year;
        }
    }
    Tally tally;
    for (std::size_t i = 0; i < days.size(); ++i)
        for (std::size_t j = 0; j < days.size(); ++j)
            Check(first + static_cast<std::int64_t>(i), days[i],
                first + static_cast<std::int64_t>(j), days[j], tally);
    EXPECT_EQ(tally.firstFailure, "");
    EXPECT_EQ(tally.clampedMisses, window.clampedMisses);
}

// Four years from a January hold one 29 February; the misses run from it to every 29th, 30th and
// 31st from the next March on.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Windows, EveryPair, testing::Values(
    Window{"AroundDayZero", {1898, 9, 1}, {1901, 3, 31}, 0},
    Window{"AcrossALeapDay", {2011, 9, 1}, {2013, 3, 31}, 3},
    Window{"FourYearsFrom2015", {2015, 1, 1}, {2018, 12, 31}, 55},
    Window{"FourYearsFrom1896", {1896, 1, 1}, {1899, 12, 31}, 84},
    Window{"LastYears", {9997, 1, 1}, {9999, 12, 31}, 0}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(Pairs, RandomPairsAcrossTheWholeCalendar)
{
    std::mt19937_64 generator(20261222);
    std::uniform_int_distribution<std::int64_t> day(FirstDay, LastDay);
    auto const civil = [](std::int64_t d) {
        auto const ymd = CivilFromDays(d);
        return Civil{ymd.Year, ymd.Month, ymd.Day};
    };
    Tally tally;
    for (int i = 0; i < 200000; ++i) {
        auto const from = day(generator), to = day(generator);
        Check(from, civil(from), to, civil(to), tally);
    }
    EXPECT_EQ(tally.firstFailure, "");
}

} // namespace
