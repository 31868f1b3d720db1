// Shifting a pair's from date by its difference leads back to its to date: exactly when the
// from date is the later one (subtracting), and when it is the earlier one (adding) except where
// the year step clamps a 29 February, which lands one day early.

#include "difference.h"
#include "shift.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace calc;
using calc_test::D;
using calc_test::Iso;

namespace {

struct Tally
{
    long pairs = 0, clampedMisses = 0;
    std::string firstFailure;
};

void Check(TDateTime from, TDateTime to, Tally &tally)
{
    ++tally.pairs;
    std::int32_t y, m, w, d;
    CalcDiff(from, to, y, m, w, d);
    bool const rangesHold = y >= 0 && m >= 0 && m <= 12 && w >= 0 && w <= 4 && d >= 0 && d <= 6;
    bool const subtract = from > to;
    auto const back = ShiftYMD(from, y, m, 7 * w + d, subtract);
    auto const start = SplitDate(from);
    bool const leapDayClamped
        = !subtract && start.Month == 2 && start.Day == 29 && !IsLeap(start.Year + y);
    bool ok = rangesHold && back == to;
    if (!ok && rangesHold && leapDayClamped && back == to - 1) {
        ++tally.clampedMisses;
        ok = true;
    }
    if (!ok && tally.firstFailure.empty())
        tally.firstFailure = Iso(from) + " -> " + Iso(to) + " back to " + Iso(back);
}

TEST(Properties, RandomPairsAcrossTheWholeCalendar)
{
    std::mt19937_64 generator(20261222);
    std::uniform_int_distribution<std::int64_t> day(FirstDay, LastDay);
    Tally tally;
    for (int i = 0; i < 200000; ++i)
        Check(
            static_cast<TDateTime>(day(generator)), static_cast<TDateTime>(day(generator)), tally);
    EXPECT_EQ(tally.firstFailure, "");
}

Tally EveryPair(TDateTime first, TDateTime last)
{
    Tally tally;
    for (auto from = first; from <= last; ++from)
        for (auto to = first; to <= last; ++to)
            Check(from, to, tally);
    return tally;
}

// Every ordered pair around day 0 and the common year 1900.
TEST(Properties, EveryPairAroundDayZero)
{
    auto const tally = EveryPair(D(1898, 9, 1), D(1901, 3, 31));
    EXPECT_EQ(tally.firstFailure, "");
    EXPECT_EQ(tally.clampedMisses, 0) << "no 29 February in this window";
}

TEST(Properties, EveryPairAcrossALeapDay)
{
    auto const tally = EveryPair(D(2011, 9, 1), D(2013, 3, 31));
    EXPECT_EQ(tally.firstFailure, "");
    // From 2012-02-29 to a day on or after the 29th of a month of 2013: the year step clamps.
    EXPECT_EQ(tally.clampedMisses, 3);
}

} // namespace
