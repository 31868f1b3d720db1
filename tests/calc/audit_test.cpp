// Every ordered pair of days in a four-year window with one leap day, through CalcDiff and back
// through ShiftYMD. A later from date shifted back lands exactly on the to date; an earlier one
// shifted forward lands exactly too, except for the pairs counted here separately: from the
// 29 February, at least a year on (so the year step lands in a common year), to a 29th, 30th or
// 31st (so no day was borrowed and the clamped day shows), which land exactly one day early.

#include "difference.h"
#include "shift.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

using namespace calc;

namespace {

struct Window
{
    const char *name;
    std::int32_t firstYear; // four years from 1 January, holding exactly one 29 February
    std::int32_t leapYear;
};

void PrintTo(const Window &window, std::ostream *out)
{
    *out << window.name;
}

class Audit : public testing::TestWithParam<Window>
{ };

TEST_P(Audit, EveryPairShiftsBackToItsToDate)
{
    auto const &window = GetParam();
    auto const first = WholeDays(MakeDate(window.firstYear, 1, 1));
    auto const last = WholeDays(MakeDate(window.firstYear + 3, 12, 31));
    auto const leapDay = WholeDays(MakeDate(window.leapYear, 2, 29));
    auto const yearOn = WholeDays(MakeDate(window.leapYear + 1, 3, 1));

    // The clamped pairs, counted from the calendar alone.
    std::int64_t expectedMisses = 0;
    for (auto to = yearOn; to <= last; ++to)
        expectedMisses += CivilFromDays(to).Day >= 29;

    std::int64_t pairs = 0, misses = 0, failures = 0;
    std::string firstFailure;
    for (auto from = first; from <= last; ++from) {
        for (auto to = first; to <= last; ++to) {
            ++pairs;
            std::int32_t years, months, weeks, days;
            CalcDiff(static_cast<TDateTime>(from), static_cast<TDateTime>(to), years, months, weeks,
                days);
            bool const inRange = years >= 0 && months >= 0 && months <= 12 && weeks >= 0
                && weeks <= 4 && days >= 0 && days <= 6;
            bool const subtract = from > to;
            auto const back = WholeDays(
                ShiftYMD(static_cast<TDateTime>(from), years, months, 7 * weeks + days, subtract));
            bool const clamped = from == leapDay && to >= yearOn && CivilFromDays(to).Day >= 29;
            if (inRange && clamped && back == to - 1) {
                ++misses;
            } else if (!inRange || back != to || clamped) {
                if (++failures == 1)
                    firstFailure = IsoDateText(from) + " to " + IsoDateText(to) + ": ("
                        + std::to_string(years) + ", " + std::to_string(months) + ", "
                        + std::to_string(weeks) + ", " + std::to_string(days) + ") back to "
                        + IsoDateText(back);
            }
        }
    }

    auto const span = last - first + 1;
    EXPECT_EQ(pairs, span * span);
    EXPECT_EQ(failures, 0) << "first: " << firstFailure;
    EXPECT_EQ(misses, expectedMisses);
    EXPECT_GT(misses, 0);
}

INSTANTIATE_TEST_SUITE_P(FourYears, Audit,
    testing::Values(Window{"From2015", 2015, 2016}, Window{"From1896", 1896, 1896}),
    [](const testing::TestParamInfo<Window> &info) { return info.param.name; });

} // namespace
